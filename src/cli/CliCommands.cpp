#include "cli/CliCommands.h"

#include "cli/IdentifyCommand.h"

#include <array>

namespace kavdex {
namespace {

constexpr std::array kCommands{
    CliCommandEntry{"identify", "ask the module for its identification (action 0) and print the session log",
                    &runIdentify},
};

}  // namespace

const CliCommandEntry *findCliCommand(const QString &name)
{
    for (const CliCommandEntry &entry : kCommands) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

QString cliHelpText()
{
    QString text = QStringLiteral(
        "usage: kavdex-cli [--port NAME] [--family 1..4] [--password TEXT] [--reverse-reset] [--debug] COMMAND\n"
        "\n"
        "options:\n"
        "  --port NAME      serial port, or \"sim\" for the built-in virtual module\n"
        "                   (default: the port in KAVDEX2.INI, else COM1)\n"
        "  --family 1..4    device family: 1 Varno/ZEFI/LUPO/KELT, 2 FENDRIK, 3 DARSO, 4 Telmo\n"
        "  --password TEXT  the device password, when the module has one and the command needs it\n"
        "  --reverse-reset  drive the reset line the other way round (test function)\n"
        "  --debug          echo every byte sent and received in the log\n"
        "\n"
        "commands:\n");
    for (const CliCommandEntry &entry : kCommands)
        text += QStringLiteral("  %1  %2\n").arg(QLatin1String(entry.name), -14).arg(QLatin1String(entry.summary));
    text += QStringLiteral("\nexit status: 0 success, 1 the session failed, 2 usage or file error\n");
    return text;
}

}  // namespace kavdex
