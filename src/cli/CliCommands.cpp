/*
 * Keeps the table of every kavdex-cli command: its name, operand text, operand count, summary and
 * the function that runs it. Lookup walks the table for an exact name, and the help text prints
 * the fixed options block followed by one row per entry in table order. Adding an entry to the
 * table is therefore enough to make a command both findable and listed, with its operand count
 * beside it for whoever checks the operands given.
 */
#include "cli/CliCommands.h"

#include "cli/HistoryCommand.h"
#include "cli/IdentifyCommand.h"
#include "cli/MonitorCommand.h"
#include "cli/SmsCommands.h"
#include "cli/TransferCommands.h"

#include <array>

namespace kavdex {
namespace {

// The order here is the order of the help listing. The sms entry counts only TEXT as an operand,
// because --to and --pin are parsed as options, while history counts both of its files.
constexpr std::array kCommands{
    CliCommandEntry{"identify", "", 0, "ask the module for its identification (action 0) and print the session log",
                    &runIdentify},
    CliCommandEntry{"read-config", "FILE", 1, "read the configuration into a file (.orv text, .bCFG binary)",
                    &runReadConfig},
    CliCommandEntry{"write-config", "FILE", 1, "write the configuration of a file (.orv, .bCFG) into the module",
                    &runWriteConfig},
    CliCommandEntry{"read-events", "FILE", 1,
                    "read the event buffer into a history text file (QEB layout for --family 4)", &runReadEvents},
    CliCommandEntry{"history", "FILE.bCFG OUTPUT", 2, "the history text file of a 13123-byte .bCFG file, no module",
                    &runHistory},
    CliCommandEntry{"read-phones", "FILE", 1,
                    "read the phone base into a file (.PHBINI list, .csv, else raw 32300 bytes)", &runReadPhones},
    CliCommandEntry{"write-phones", "FILE", 1,
                    "write a phone base file (.PHBINI, .csv, raw) into the module; refused rows stop it (exit 2)",
                    &runWritePhones},
    CliCommandEntry{"read-counters", "", 0, "read and print the five input counters", &runReadCounters},
    CliCommandEntry{"write-counters", "N1 N2 N3 N4 N5", 5, "set the five input counters", &runWriteCounters},
    CliCommandEntry{"clear-password", "", 0, "clear the password, the configuration and the events (needs --yes)",
                    &runClearPassword},
    CliCommandEntry{"firmware", "FILE", 1, "upload a firmware file", &runFirmware},
    CliCommandEntry{"read-int-memory", "FILE", 1, "dump the internal memory (1024 bytes) as text", &runReadIntMemory},
    CliCommandEntry{"read-ext-memory", "FILE", 1, "dump the external memory (524288 bytes) as text", &runReadExtMemory},
    CliCommandEntry{"monitor", "", 0,
                    "print what the monitor shows: live (--seconds N, --save-raw FILE) or --replay FILE", &runMonitor},
    CliCommandEntry{"sms", "--to NUMBER [--pin PIN] TEXT", 1,
                    "send one SMS through the module's modem (firmware 10.01 or later)", &runSms},
    CliCommandEntry{"sheet", "FILE", 1, "print the SMS command sheet of a configuration file (.orv, .bCFG), no module",
                    &runSheet},
};

}  // namespace

const CliCommandEntry *findCliCommand(const QString &name)
{
    // A linear search over the sixteen entries; the comparison is case-sensitive, so "Identify"
    // finds nothing.
    for (const CliCommandEntry &entry : kCommands) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    // A name not in the table gives nullptr.
    return nullptr;
}

QString cliHelpText()
{
    // The fixed part holds the usage line and the options and ends at the heading under which the
    // loop below adds one row per command.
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
        "  --yes            confirm a command that destroys data in the module\n"
        "  --seconds N      monitor: stop after N seconds (default: at Ctrl+C)\n"
        "  --save-raw FILE  monitor: also save the raw bytes received, for a later --replay\n"
        "  --replay FILE    monitor: read a raw capture instead of the port\n"
        "  --show-all       monitor: show every line's terminator as [0x0D] or [0x0A]\n"
        "  --now TIME       monitor --replay: local time \"YYYY-MM-DD hh:mm:ss\" (default: the file's time)\n"
        "  --to NUMBER      the phone number the sms command sends to\n"
        "  --pin PIN        the PIN of the module's SIM card, when it asks for one\n"
        "\n"
        "commands:\n");
    for (const CliCommandEntry &entry : kCommands) {
        // Name and operands are joined by a space, so a command without operands gets a trailing
        // space that trimmed() removes below; "write-counters" with "N1 N2 N3 N4 N5" gives
        // "write-counters N1 N2 N3 N4 N5", 29 characters.
        const QString usage = QLatin1String(entry.name) + QLatin1Char(' ') + QLatin1String(entry.operands);
        // A field width of -31 left-aligns the usage and pads it with spaces to 31 characters, so
        // the summaries start in one column. A longer usage is not cut: the sms one is 32
        // characters and pushes its summary one place further right.
        text += QStringLiteral("  %1  %2\n").arg(usage.trimmed(), -31).arg(QLatin1String(entry.summary));
    }
    text += QStringLiteral("\nCtrl+C stops a running transfer between two pages or blocks; nothing is written then.\n");
    // These statuses are kExitSuccess, kExitFailure and kExitUsage.
    text += QStringLiteral("\nexit status: 0 success, 1 the session failed, 2 usage or file error\n");
    return text;
}

}  // namespace kavdex
