#pragma once

#include <QString>

#include <optional>

namespace kavdex {

// The program's own settings, "KAVDEX2.INI", section "SETTINGS".
// The file lives next to the program; where that directory cannot be written (an
// installed program), it lives in the user's configuration directory instead. Both
// are read, the program directory first, so the user's file has the last word.
class SettingsFile {
public:
    static constexpr const char *kFileName = "KAVDEX2.INI";
    static constexpr const char *kSection = "SETTINGS";
    static constexpr const char *kDefaultPort = "COM1";
    static constexpr const char *kUserDirName = "Kavdex-5";

    SettingsFile(QString programDir, QString userConfigDir);
    // The program's directory and the user's configuration directory of this run.
    [[nodiscard]] static SettingsFile forApplication();

    // The stored port, "COM1" when no file names one.
    [[nodiscard]] QString portName() const;
    // The port a settings file names, if any.
    [[nodiscard]] std::optional<QString> storedPortName() const;
    [[nodiscard]] bool storedReverseReset() const;
    // The collection server of the monitor's upload as "host" or "host:port"; empty when unset.
    [[nodiscard]] QString uploadServer() const;

    // The file that a save writes.
    [[nodiscard]] QString writePath() const;
    // Keeps every other key of the file. On failure returns false; the message names writePath().
    [[nodiscard]] bool save(const QString &portName, bool reverseReset) const;

private:
    [[nodiscard]] QString readString(const QString &key, const QString &defaultValue) const;

    QString programDir_;
    QString userConfigDir_;
};

}  // namespace kavdex
