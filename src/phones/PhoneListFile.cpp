/*
 * Saves and loads the phone table as an INI profile through PrivateProfile: one section holding a
 * number key and a name key per row, plus the two texts. Loading reads the whole file first and
 * fills the table only after that.
 */
#include "phones/PhoneListFile.h"

#include "base/PrivateProfile.h"
#include "phones/PhoneTexts.h"

namespace kavdex {
namespace {

const QString kSection = QString::fromLatin1(kPhoneListSection);
const QString kWelcomeKey = QStringLiteral("WELCOME_STRING");
const QString kGoodbyeKey = QStringLiteral("GOOBYE_STRING");

QString numberKey(int row)
{
    // Keys count from 1: row 0 is NUMBER_1 and row 3999 is NUMBER_4000.
    return QStringLiteral("NUMBER_%1").arg(row + 1);
}
QString nameKey(int row)
{
    return QStringLiteral("NAME_%1").arg(row + 1);
}

}  // namespace

bool savePhoneList(const QString &path, const PhoneTable &table, QString *error)
{
    PrivateProfile profile;
    for (int n = 0; n < PhoneTable::rowCount(); ++n) {
        profile.writeString(kSection, numberKey(n), table.row(n).number);
        profile.writeString(kSection, nameKey(n), table.row(n).description);
    }
    profile.writeString(kSection, kWelcomeKey, table.welcomeText());
    profile.writeString(kSection, kGoodbyeKey, table.goodbyeText());
    return profile.save(path, error);
}

bool loadPhoneList(const QString &path, PhoneTable &table, QString *error)
{
    const PrivateProfile::LoadResult loaded = PrivateProfile::load(path);
    // A missing file and a read error give different messages; in both cases the table is
    // untouched.
    if (!loaded.error.isEmpty() || !loaded.existed) {
        *error = loaded.existed ? QStringLiteral("%1: %2").arg(path, loaded.error)
                                : QStringLiteral("Nie ma pliku %1").arg(path);
        return false;
    }
    return readPhoneList(loaded.profile, table, error);
}

bool readPhoneList(const PrivateProfile &profile, PhoneTable &table, QString *error)
{
    // Without the section the table is left unchanged. With it, every row is overwritten, and a
    // missing key reads as empty.
    if (!profile.hasSection(kSection)) {
        *error = QString::fromUtf8(kPhoneFileNoSection);
        return false;
    }
    for (int n = 0; n < PhoneTable::rowCount(); ++n) {
        table.setNumber(n, profile.readString(kSection, numberKey(n), QString()));
        table.setDescription(n, profile.readString(kSection, nameKey(n), QString()));
    }
    // The texts are cut to kPhoneTextMaxLength, the same limit that encodePhoneText applies when
    // writing the module image.
    table.setWelcomeText(profile.readString(kSection, kWelcomeKey, QString()).left(kPhoneTextMaxLength));
    table.setGoodbyeText(profile.readString(kSection, kGoodbyeKey, QString()).left(kPhoneTextMaxLength));
    return true;
}

}  // namespace kavdex
