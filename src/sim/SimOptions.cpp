/*
 * Turns the simulator's command line into SimOptions and builds its usage text. Help, --link, the
 * program's own switches and the loader, modem and line-fault switches are all registered with one
 * QCommandLineParser. Each occurrence of a switch is then offered in turn to the modem, loader and
 * line-fault handlers, and only last to applyProgramOption. Positional arguments are not accepted
 * on their own: they are consumed as the counts of --refuse-page, and any that are left over are
 * an error.
 */
#include "sim/SimOptions.h"

#include "sim/ModemOptions.h"

#include "link/Ptl1Protocol.h"
#include "sim/LineFaultOptions.h"
#include "sim/LoaderOptions.h"

#include <QCommandLineParser>
#include <QHash>

#include <array>

namespace kavdex {
namespace {

// One of the program's own switches; the same table registers it with the parser and lists it in
// the usage text.
struct ProgramOption {
    const char *name;
    const char *valueName;  // nullptr for a switch without a value
    const char *help;
};

// The program's own switches, in the order of the usage text; --link is named in its first line.
constexpr std::array kProgramOptions{
    ProgramOption{"--state-dir", "KATALOG", "pamięci modułu w plikach tego katalogu, między uruchomieniami"},
    ProgramOption{"--byte-stream", nullptr, "moduł starszy: lista ze średnikami i transmisja bajtowa"},
    ProgramOption{"--platform", "KOD", "kod platformy, jak go podaje bootloader (domyślnie 1200)"},
    ProgramOption{"--family", "N", "konfiguracja przykładowa rodziny 1..4 (domyślnie 1)"},
    ProgramOption{"--password", "HASŁO", "moduł z hasłem"},
    ProgramOption{"--baud", "SZYBKOŚĆ", "odpowiedzi w tempie łącza o tej szybkości"},
    // The second number follows the first as an argument of its own.
    ProgramOption{"--refuse-page", "P N", "strona (blok) P odrzucana N razy"},
    ProgramOption{"--silent-page", "P", "strona (blok) P bez odpowiedzi"},
    ProgramOption{"--missing-echo", "N", "brak odpowiedzi na bajt N transmisji bajtowej"},
    ProgramOption{"--wrong-echo", "N", "zła odpowiedź na bajt N transmisji bajtowej"},
    ProgramOption{"--wrong-password", nullptr, "każde hasło odrzucane"},
    ProgramOption{"--qeb-status", nullptr, "stan pracy jako komunikaty JSON (rodzina QEB)"},
    ProgramOption{"--wrong-pin", nullptr, "firmware zgłasza błędny PIN w konfiguracji"},
    ProgramOption{"--blocked-sim", nullptr, "firmware zgłasza kartę SIM wymagającą PUK"},
    ProgramOption{"--boot-delay", "MS", "czas od resetu do STX (domyślnie 50 ms)"},
    ProgramOption{"--line-test", nullptr, "firmware testu linii TIP-RING: próbki tonu 1 kHz, 22050/s"},
    ProgramOption{"--answer-delay", "MS", "zwłoka odpowiedzi (domyślnie 2 ms, 0 przy --baud)"},
};

// The width to which a switch and its value name are padded before the help text in the usage
// lines.
constexpr int kUsageColumn = 21;

// Strips the two leading dashes, so "--state-dir" gives "state-dir", the name the parser uses.
QString withoutDashes(const char *name)
{
    return QString::fromLatin1(name).mid(2);
}

// Empty when the text does not parse as a base-10 int, so a bad value reaches the caller as a
// refusal instead of as zero.
std::optional<int> numberOf(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Applies one of the program's own switches; false for a wrong value. *counts holds the
// arguments that are no switch, the refusal counts of --refuse-page in their order.
bool applyProgramOption(const QString &name, const QString &value, QStringList *counts, SimOptions &options)
{
    // --link and --state-dir share one rule: the value is stored as given and must not be empty.
    if (name == QLatin1String("link") || name == QLatin1String("state-dir")) {
        (name == QLatin1String("link") ? options.linkPath : options.stateDir) = value;
        return !value.isEmpty();
    }
    if (name == QLatin1String("byte-stream")) {
        // --byte-stream switches both the loader's dialect and the firmware protocol it reports to
        // the semicolon list.
        options.loader.identity.dialect = LoaderDialect::SemicolonList;
        options.loader.identity.firmwareProtocol = kLoaderSemicolonList;
        return true;
    }
    if (name == QLatin1String("password")) {
        // The password is stored as Latin-1 and marks the identity as having a password; any value
        // is accepted, including an empty one.
        options.loader.identity.password = value.toLatin1();
        options.loader.identity.passwordSet = kFlagYes;
        return true;
    }
    if (name == QLatin1String("wrong-password")) {
        options.switches.wrongPassword = true;
        return true;
    }
    if (name == QLatin1String("line-test")) {
        options.line.lineTestFirmware = true;
        return true;
    }
    if (name == QLatin1String("qeb-status")) {
        options.line.qebStatus = true;
        return true;
    }
    if (name == QLatin1String("wrong-pin") || name == QLatin1String("blocked-sim")) {
        options.line.statusFault = name == QLatin1String("wrong-pin") ? StatusFault::WrongPin : StatusFault::BlockedSim;
        return true;
    }
    // Every switch below takes a number, so a value that does not parse is refused before the name
    // is compared.
    const std::optional<int> number = numberOf(value);
    if (!number)
        return false;
    if (name == QLatin1String("platform")) {
        options.loader.identity.platformCode = *number;
    } else if (name == QLatin1String("family")) {
        // A number that editorFamilyFromInt maps to no family (None) is refused.
        options.family = editorFamilyFromInt(*number);
        return options.family != EditorFamily::None;
    } else if (name == QLatin1String("baud")) {
        // Negative rates and delays are refused, although the value is stored before the check.
        options.switches.baud = *number;
        return *number >= 0;
    } else if (name == QLatin1String("answer-delay")) {
        options.answerDelayMs = *number;
        return *number >= 0;
    } else if (name == QLatin1String("boot-delay")) {
        options.line.bootDelayMs = *number;
        return *number >= 0;
    } else if (name == QLatin1String("silent-page")) {
        options.switches.silentPage = *number;
    } else if (name == QLatin1String("missing-echo") || name == QLatin1String("wrong-echo")) {
        // Both echo faults share one slot, so the later of --missing-echo and --wrong-echo wins,
        // together with its own position.
        options.switches.echoFault = name == QLatin1String("missing-echo") ? TransferSwitches::EchoFault::Missing
                                                                           : TransferSwitches::EchoFault::Wrong;
        options.switches.echoFaultAt = *number;
    } else if (name == QLatin1String("refuse-page")) {
        // The count is the next positional argument not yet taken: "--refuse-page 3 2" refuses
        // page 3 twice. Repeated --refuse-page switches take their counts in order, and each
        // overwrites the last page. A missing or non-numeric count fails.
        const std::optional<int> times = counts->isEmpty() ? std::nullopt : numberOf(counts->takeFirst());
        if (!times)
            return false;
        options.switches.refusePage = *number;
        options.switches.refuseTimes = *times;
    }
    return true;
}

}  // namespace

std::optional<SimOptions> parseSimOptions(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    // --link has no help text here; it appears only in the first line of simUsage.
    parser.addOption(QCommandLineOption(QStringLiteral("link"), QString(), QStringLiteral("ŚCIEŻKA")));
    for (const ProgramOption &option : kProgramOptions) {
        const QString name = withoutDashes(option.name);
        parser.addOption(option.valueName ? QCommandLineOption(name, QString::fromUtf8(option.help),
                                                               QString::fromUtf8(option.valueName))
                                          : QCommandLineOption(name, QString::fromUtf8(option.help)));
    }
    addLoaderOptions(parser);
    addModemOptions(parser);
    addLineFaultOptions(parser);
    // The parser expects the program name first, so one is prepended to the arguments.
    if (!parser.parse(QStringList{QStringLiteral("kavdex-sim")} + arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    SimOptions options;
    // With help set, none of the other switches are applied or checked.
    if (parser.isSet(help)) {
        options.help = true;
        return options;
    }
    QStringList counts = parser.positionalArguments();
    QHash<QString, qsizetype> seen;
    // optionNames lists a switch once per occurrence, in order; seen counts the occurrences so
    // that each one reads its own entry from values(name).
    for (const QString &name : parser.optionNames()) {
        const QString value = parser.values(name).value(seen[name]++);
        qsizetype first = 0;
        // The modem handler takes the switch and its value as an argument list, so the dashes are
        // put back on the name.
        OptionMatch match = takeModemOption({QStringLiteral("--") + name, value}, &first, &options.modem);
        if (match == OptionMatch::NotMine)
            match = applyLoaderOption(name, value, &options.loader);
        if (match == OptionMatch::NotMine)
            match = applyLineFaultOption(name, value, &options.lineFaults);
        // A handler's BadValue and a program switch refusing its value both end parsing, with the
        // name and value in the message.
        if (match == OptionMatch::BadValue
            || (match == OptionMatch::NotMine && !applyProgramOption(name, value, &counts, options))) {
            *error = QStringLiteral("Zła wartość przełącznika --%1: %2").arg(name, value);
            return std::nullopt;
        }
    }
    // Positional arguments left over after --refuse-page has taken its counts have no meaning and
    // are an error.
    if (!counts.isEmpty()) {
        *error = QStringLiteral("Nieznany argument: ") + counts.first();
        return std::nullopt;
    }
    return options;
}

// The usage text: fixed first lines, each program switch padded to kUsageColumn followed by its
// help, then the loader, modem and line-fault sections from their own helpers.
QString simUsage()
{
    QString text = QStringLiteral("Użycie: kavdex-sim [--link ŚCIEŻKA] [--state-dir KATALOG] [przełączniki]\n"
                                  "Udostępnia moduł wirtualny na pseudoterminalu i wypisuje jego ścieżkę;\n"
                                  "z --link ŚCIEŻKA tworzy też dowiązanie symboliczne do niego.\n");
    for (const ProgramOption &option : kProgramOptions) {
        QString left = QString::fromLatin1(option.name);
        if (option.valueName)
            left += QLatin1Char(' ') + QString::fromUtf8(option.valueName);
        // Example: "--state-dir KATALOG" (19 characters) is padded to 21 and followed by a space,
        // so after the two-space indent its help starts after 24 characters; a longer left part is
        // not cut.
        text += QStringLiteral("  ") + left.leftJustified(kUsageColumn) + QLatin1Char(' ')
                + QString::fromUtf8(option.help) + QLatin1Char('\n');
    }
    return text + QStringLiteral("\nPrzełączniki bootloadera:\n") + loaderOptionsUsage()
           + QStringLiteral("\nPrzełączniki modemu (każdy wysłany SMS jest wypisywany):\n") + modemOptionsUsage()
           + QStringLiteral("\nUsterki linii, jedna naraz i raz (poza --bad-checksum-always); N: numer\n"
                            "odpowiedzi operacji, od 1 po każdym resecie:\n")
           + lineFaultOptionsUsage();
}

}  // namespace kavdex
