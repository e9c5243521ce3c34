/*
 * Describes each loader switch once in a table, registers the switches with a QCommandLineParser,
 * writes their usage lines, and turns one parsed switch and its value into fields of
 * LoaderSettings. addLoaderOptions and loaderOptionsUsage only read the table. applyLoaderOption
 * first checks the name against the table, then apply decides what the value means, writing
 * identity values into settings.identity and misbehaviour switches into settings.faults. A name
 * must be both in the table and in apply's chain of branches to change anything: a table entry
 * with no branch is accepted and leaves the settings untouched.
 */
#include "sim/LoaderOptions.h"

#include <QCommandLineParser>

#include <array>
#include <optional>

namespace kavdex {
namespace {

// One switch as it is typed, with both dashes; takesValue decides whether the parser expects a
// value and whether the usage line shows " X", and help is UTF-8 text.
struct LoaderOption {
    const char *name;
    bool takesValue;
    const char *help;
};

// Every switch once: the parser and the usage text both read this table.
constexpr std::array kOptions{
    LoaderOption{"--dialect", true, "framed | semicolon | slash: odmiana identyfikacji bootloadera"},
    LoaderOption{"--serial", true, "numer seryjny, dziesięć znaków"},
    LoaderOption{"--production-date", true, "data produkcji, sekundy od 1970"},
    LoaderOption{"--loader-version", true, "wersja bootloadera A.B.C"},
    LoaderOption{"--firmware-version", true, "wersja firmware A.B.C"},
    LoaderOption{"--response-time", true, "znak czasu odpowiedzi"},
    LoaderOption{"--event-index", true, "indeks zapisu bufora zdarzeń (protokół bajtowy)"},
    LoaderOption{"--no-firmware", false, "brak firmware"},
    LoaderOption{"--no-configuration", false, "brak konfiguracji"},
    LoaderOption{"--no-stx", false, "usterka: brak STX po resecie"},
    LoaderOption{"--silent-after-ask", false, "usterka: cisza po \"R\""},
    LoaderOption{"--short-identification", false, "usterka: identyfikacja z 3 znaków"},
    LoaderOption{"--bad-checksums", true, "usterka: tyle identyfikacji ze złą sumą kontrolną"},
    LoaderOption{"--unknown-protocol", false, "usterka: nieznany znak protokołu"},
    LoaderOption{"--restart-on-leave", false, "usterka: restart przy wyjściu z bootloadera"},
    LoaderOption{"--no-etx", false, "usterka: brak ETX, nie wychodzi z bootloadera"},
};

// Splits on dots and needs exactly three parts, each an unsigned number up to 255: "10.2.7" gives
// {10, 2, 7}, while "10.2", "1..2" and "1.256.0" give nullopt.
std::optional<std::array<quint8, 3>> parseVersion(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    std::array<quint8, 3> version{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok);
        if (!ok || value > 255)
            return std::nullopt;
        version[static_cast<size_t>(i)] = static_cast<quint8>(value);
    }
    return version;
}

// Expects the name with its dashes; returns false when the value is refused, and true for a name
// with no branch below.
bool apply(const QString &name, const QString &value, LoaderSettings &settings)
{
    ModuleIdentity &identity = settings.identity;
    LoaderFaults &faults = settings.faults;
    bool ok = true;
    // Parses value as a decimal int and stores the success flag in ok, which the final return
    // reports.
    const auto number = [&] { return value.toInt(&ok); };
    if (name == QLatin1String("--dialect")) {
        if (value == QLatin1String("framed"))
            identity.dialect = LoaderDialect::Framed;
        else if (value == QLatin1String("semicolon"))
            identity.dialect = LoaderDialect::SemicolonList;
        else if (value == QLatin1String("slash"))
            identity.dialect = LoaderDialect::SlashList;
        else
            return false;
    } else if (name == QLatin1String("--serial")) {
        // Taken as Latin-1 bytes exactly as given; the length is not checked here.
        identity.serialNumber = value.toLatin1();
    } else if (name == QLatin1String("--production-date")) {
        // A value that is not an unsigned number clears ok.
        identity.productionDate = value.toUInt(&ok);
    } else if (name == QLatin1String("--loader-version") || name == QLatin1String("--firmware-version")) {
        const auto version = parseVersion(value);
        if (!version)
            return false;
        // One branch serves both version switches; target picks which three-byte array receives
        // the parsed numbers.
        quint8 *target = name == QLatin1String("--loader-version") ? identity.loaderVersion : identity.firmwareVersion;
        std::copy(version->begin(), version->end(), target);
    } else if (name == QLatin1String("--response-time")) {
        // Exactly one ASCII character: "5" is taken, "55" or a non-ASCII letter is refused.
        if (value.size() != 1 || value.front().unicode() > 0x7F)
            return false;
        identity.responseTime = value.front().toLatin1();
    } else if (name == QLatin1String("--event-index")) {
        const int index = number();
        // Limits the number to 0..255 so that it fits the quint8; for example, 300 or -1 makes the
        // switch a BadValue.
        ok = ok && index >= 0 && index <= 255;
        identity.eventWriteIndex = static_cast<quint8>(index);
    } else if (name == QLatin1String("--no-firmware")) {
        // Flag switches take no value and ignore the one passed in.
        identity.firmwarePresent = kFlagNo;
    } else if (name == QLatin1String("--no-configuration")) {
        identity.configurationPresent = kFlagNo;
    } else if (name == QLatin1String("--no-stx")) {
        faults.noStx = true;
    } else if (name == QLatin1String("--silent-after-ask")) {
        faults.silentAfterAsk = true;
    } else if (name == QLatin1String("--short-identification")) {
        faults.shortIdentification = true;
    } else if (name == QLatin1String("--bad-checksums")) {
        faults.badIdentificationChecksums = number();
        // A negative count is refused; 0 means every framed identification has a correct checksum.
        ok = ok && faults.badIdentificationChecksums >= 0;
    } else if (name == QLatin1String("--unknown-protocol")) {
        faults.unknownProtocol = true;
    } else if (name == QLatin1String("--restart-on-leave")) {
        faults.restartOnLeave = true;
    } else if (name == QLatin1String("--no-etx")) {
        faults.noEtx = true;
    }
    return ok;
}

}  // namespace

void addLoaderOptions(QCommandLineParser &parser)
{
    for (const LoaderOption &option : kOptions) {
        // The table keeps the switch as it is typed; the parser wants it without its dashes.
        const QString name = QString::fromLatin1(option.name).mid(2);
        // Value-taking switches get the value name "X", the same placeholder the usage text shows.
        parser.addOption(option.takesValue
                             ? QCommandLineOption(name, QString::fromUtf8(option.help), QStringLiteral("X"))
                             : QCommandLineOption(name, QString::fromUtf8(option.help)));
    }
}

// The parser hands over the name without dashes, so "--" is put back before the table is searched.
// NotMine lets the caller try other switch sets; settings must point at a valid object.
OptionMatch applyLoaderOption(const QString &name, const QString &value, LoaderSettings *settings)
{
    const QString typed = QStringLiteral("--") + name;
    for (const LoaderOption &option : kOptions) {
        if (typed == QLatin1String(option.name))
            return apply(typed, value, *settings) ? OptionMatch::Taken : OptionMatch::BadValue;
    }
    return OptionMatch::NotMine;
}

QString loaderOptionsUsage()
{
    QString text;
    for (const LoaderOption &option : kOptions) {
        QString left = QLatin1String(option.name);
        if (option.takesValue)
            left += QStringLiteral(" X");
        // A field width of -26 left-aligns the switch and pads it to 26 characters so that the
        // help texts line up: "--dialect X" (11 characters) gets 15 spaces.
        text += QStringLiteral("  %1 %2\n").arg(left, -26).arg(QString::fromUtf8(option.help));
    }
    return text;
}

}  // namespace kavdex
