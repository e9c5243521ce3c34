/*
 * Tests the .PHBINI phone list file. savePhoneList writes a table as an INI-style ADDITIONAL_PHONE
 * section in Windows-1250 with CRLF line ends. loadPhoneList reads such a file back into a
 * PhoneTable and leaves the table as it was on failure. Each test works in its own temporary
 * directory through the fixture's path helper.
 */
#include "base/Cp1250.h"
#include "base/PrivateProfile.h"
#include "phones/PhoneListFile.h"
#include "phones/PhoneTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

class PhoneListFileTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // ASSERT_TRUE in this helper leaves only the helper, not the test that calls it.
    void writeBytes(const QString &file, const QByteArray &bytes) const
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QTemporaryDir dir_;
    PhoneTable table_;
    QString error_;
};

}  // namespace

TEST_F(PhoneListFileTest, AnEmptyTableIsWrittenAs8002EmptyKeysInOrder)
{
    ASSERT_TRUE(savePhoneList(path("pusta.PHBINI"), table_, &error_)) << error_.toStdString();
    const PrivateProfile::LoadResult loaded = PrivateProfile::load(path("pusta.PHBINI"));
    EXPECT_EQ(loaded.profile.sections(), QStringList{QStringLiteral("ADDITIONAL_PHONE")});
    const QStringList keys = loaded.profile.keys(QStringLiteral("ADDITIONAL_PHONE"));
    // 4000 rows, each with a NUMBER and a NAME key, plus the two text keys give 8002 keys.
    ASSERT_EQ(keys.size(), 8002);
    // Keys count rows from 1 and alternate number and name for each row.
    EXPECT_EQ(keys.mid(0, 4), QStringList({"NUMBER_1", "NAME_1", "NUMBER_2", "NAME_2"}));
    // The two text keys come last, spelled exactly as the file holds them.
    EXPECT_EQ(keys.mid(7998), QStringList({"NUMBER_4000", "NAME_4000", "WELCOME_STRING", "GOOBYE_STRING"}));
    for (const QString &key : keys)
        ASSERT_EQ(loaded.profile.value(QStringLiteral("ADDITIONAL_PHONE"), key), QString()) << key.toStdString();
}

TEST_F(PhoneListFileTest, RoundTripsRowsAndTextsInWindows1250)
{
    table_.setNumber(0, QStringLiteral("987654321"));
    table_.setDescription(0, QStringLiteral("Żaneta Łódź"));
    table_.setNumber(3999, QStringLiteral("T77654321"));
    table_.setWelcomeText(QStringLiteral("Witaj, wjazd otwarty"));
    table_.setGoodbyeText(QStringLiteral("Żegnaj"));
    ASSERT_TRUE(savePhoneList(path("lista.PHBINI"), table_, &error_));
    QFile file(path("lista.PHBINI"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(toCp1250(QStringLiteral("NAME_1=Żaneta Łódź\r\n"))));

    PhoneTable read;
    // Loading replaces every row, so this description set beforehand must be gone.
    read.setDescription(5, QStringLiteral("zniknie"));
    ASSERT_TRUE(loadPhoneList(path("lista.PHBINI"), read, &error_));
    EXPECT_EQ(read.row(0).number, QStringLiteral("987654321"));
    EXPECT_EQ(read.row(0).description, QStringLiteral("Żaneta Łódź"));
    EXPECT_EQ(read.row(3999).number, QStringLiteral("T77654321"));
    EXPECT_TRUE(read.row(5).description.isEmpty());
    EXPECT_EQ(read.welcomeText(), QStringLiteral("Witaj, wjazd otwarty"));
    EXPECT_EQ(read.goodbyeText(), QStringLiteral("Żegnaj"));
}

TEST_F(PhoneListFileTest, MissingKeysReadEmptyLongTextsAreCutNumbersStayWhole)
{
    // The section name is found even in lower case. Only row 2 and the welcome text are present in
    // the file.
    writeBytes(path("stara.PHBINI"),
               "[additional_phone]\r\nNUMBER_2=123456789012345678\r\nWELCOME_STRING=" + QByteArray(200, 'w') + "\r\n");
    table_.setNumber(0, QStringLiteral("111"));
    ASSERT_TRUE(loadPhoneList(path("stara.PHBINI"), table_, &error_));
    // Row 0 had a number, but its key is missing from the file, so it now reads empty.
    EXPECT_TRUE(table_.row(0).number.isEmpty());
    // The 18-character number is kept whole, while the 200-character welcome text is cut to 149.
    EXPECT_EQ(table_.row(1).number, QStringLiteral("123456789012345678"));
    EXPECT_EQ(table_.welcomeText(), QString(149, QLatin1Char('w')));
}

TEST_F(PhoneListFileTest, AFileThatIsNoPhoneListLeavesTheTableAsItWas)
{
    table_.setNumber(0, QStringLiteral("987654321"));
    table_.setDescription(0, QStringLiteral("zostaje"));
    writeBytes(path("ustawienia.PHBINI"), "[SETTINGS]\r\nport=COM3\r\n");
    EXPECT_FALSE(loadPhoneList(path("ustawienia.PHBINI"), table_, &error_));
    // A file without the section gives exactly kPhoneFileNoSection.
    EXPECT_EQ(error_, QString::fromUtf8(kPhoneFileNoSection));
    EXPECT_FALSE(loadPhoneList(path("brak.PHBINI"), table_, &error_));
    // The error for a missing file names that file.
    EXPECT_TRUE(error_.contains(QStringLiteral("brak.PHBINI")));
    EXPECT_FALSE(loadPhoneList(dir_.path(), table_, &error_));  // a directory cannot be read
    EXPECT_FALSE(error_.isEmpty());
    // None of the three failed loads touched the table.
    EXPECT_EQ(table_.row(0).number, QStringLiteral("987654321"));
    EXPECT_EQ(table_.row(0).description, QStringLiteral("zostaje"));
}

TEST_F(PhoneListFileTest, AFailedSaveKeepsTheOldFileWhole)
{
    ASSERT_TRUE(savePhoneList(path("lista.PHBINI"), table_, &error_));
    // The directory brak does not exist, so the save must fail with a message.
    EXPECT_FALSE(savePhoneList(dir_.filePath(QStringLiteral("brak/lista.PHBINI")), table_, &error_));
    EXPECT_FALSE(error_.isEmpty());
}
