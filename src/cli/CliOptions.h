#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kavdex {

// Exit statuses of kavdex-cli.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct CliOptions {
    QString command;
    QStringList operands;  // what follows the command: files, counter values
    QString portName;      // empty: the one in KAVDEX2.INI
    int family = 1;
    std::optional<QString> password;
    QString smsNumber;  // --to: where the sms command sends
    QString simPin;     // --pin: the SIM card's PIN, empty for a card without one
    bool reverseReset = false;
    bool debug = false;
    bool yes = false;  // confirms a command that asks before it destroys data
    bool help = false;
    // monitor
    std::optional<QString> replayFile;
    bool showAll = false;
    std::optional<QString> now;  // "YYYY-MM-DD hh:mm:ss"
    std::optional<int> seconds;
    std::optional<QString> saveRawFile;
};

// Reads the arguments after the program name; on a usage error returns nothing and the reason.
[[nodiscard]] std::optional<CliOptions> parseCliOptions(const QStringList &arguments, QString *error);

}  // namespace kavdex
