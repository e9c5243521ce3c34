/*
 * Reads the program's settings from up to two copies of one INI file and writes them to whichever
 * copy can be written. Each read loads both files afresh, the program directory's copy first, so a
 * key in the user's file overrides the same key beside the program. Save loads the chosen file,
 * sets the port and reverse-reset keys and replaces the file atomically, keeping every other key.
 */
#include "base/SettingsFile.h"

#include "base/PrivateProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kavdex {

namespace {
const QString kPortKey = QStringLiteral("port");
const QString kReverseResetKey = QStringLiteral("reverse_reset");
const QString kUploadServerKey = QStringLiteral("upload_server");
}  // namespace

SettingsFile::SettingsFile(QString programDir, QString userConfigDir)
    : programDir_(std::move(programDir)), userConfigDir_(std::move(userConfigDir))
{
}

SettingsFile SettingsFile::forApplication()
{
    // One user directory for every Kavdex program, whatever each calls itself.
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return SettingsFile(QCoreApplication::applicationDirPath(),
                        userDir.isEmpty() ? QString() : QDir(userDir).filePath(QLatin1String(kUserDirName)));
}

QString SettingsFile::readString(const QString &key, const QString &defaultValue) const
{
    QString result = defaultValue;
    // An empty directory, as when no user configuration location exists, is skipped.
    for (const QString &dir : {programDir_, userConfigDir_}) {
        if (dir.isEmpty())
            continue;
        const auto loaded = PrivateProfile::load(QDir(dir).filePath(QLatin1String(kFileName)));
        if (const auto value = loaded.profile.value(QLatin1String(kSection), key))
            result = *value;
    }
    return result;
}

QString SettingsFile::portName() const
{
    return storedPortName().value_or(QLatin1String(kDefaultPort));
}

std::optional<QString> SettingsFile::storedPortName() const
{
    const QString name = readString(kPortKey, QString());
    // An empty port value counts as no port, so portName falls back to COM1.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

bool SettingsFile::storedReverseReset() const
{
    // PrivateProfile trims and unquotes the value; a text that is no number reads as 0, that is,
    // false.
    return readString(kReverseResetKey, QStringLiteral("0")).toInt() != 0;
}

QString SettingsFile::uploadServer() const
{
    return readString(kUploadServerKey, {}).trimmed();
}

QString SettingsFile::writePath() const
{
    const QString besideProgram = QDir(programDir_).filePath(QLatin1String(kFileName));
    const QFileInfo file(besideProgram);
    // The program directory is chosen only when both it and any existing file there are writable;
    // with no user directory it is used regardless.
    const bool programDirUsable = QFileInfo(programDir_).isWritable() && (!file.exists() || file.isWritable());
    if (programDirUsable || userConfigDir_.isEmpty())
        return besideProgram;
    return QDir(userConfigDir_).filePath(QLatin1String(kFileName));
}

bool SettingsFile::save(const QString &portName, bool reverseReset) const
{
    const QString path = writePath();
    // The user's configuration directory may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto loaded = PrivateProfile::load(path);
    loaded.profile.writeString(QLatin1String(kSection), kPortKey, portName);
    loaded.profile.writeBool(QLatin1String(kSection), kReverseResetKey, reverseReset);
    return loaded.profile.save(path);
}

}  // namespace kavdex
