/*
 * Turns the arguments after the program name into CliOptions in one left-to-right pass. Flags set
 * a field, value options take the next argument, and anything else that is not an option becomes
 * the command and then, in order, its operands. Options and operands may be mixed in any order,
 * and a repeated option keeps its last value. The first usage error stops the pass and returns
 * nothing along with the reason.
 */
#include "cli/CliOptions.h"

namespace kavdex {
namespace {

// Inclusive bounds of --family, as its error text states.
constexpr int kFirstFamily = 1;
constexpr int kLastFamily = 4;

// A negative number after the command is an operand, not an option.
bool isNumber(const QString &text)
{
    bool ok = false;
    // Any text toLongLong accepts counts, so "-5" is treated as an operand while "-x" stays an
    // unknown option.
    text.toLongLong(&ok);
    return ok;
}

}  // namespace

std::optional<CliOptions> parseCliOptions(const QStringList &arguments, QString *error)
{
    CliOptions options;
    // Stores the reason and returns an empty optional; error is dereferenced, so the caller must
    // pass a valid pointer.
    const auto fail = [error](const QString &reason) {
        *error = reason;
        return std::nullopt;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Takes the next argument and moves i past it, so the loop's ++i skips it; at the end of
        // the list it returns nothing and i stays where it was.
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--reverse-reset")) {
            options.reverseReset = true;
        } else if (argument == QLatin1String("--debug")) {
            options.debug = true;
        } else if (argument == QLatin1String("--port")) {
            const auto name = value();
            // An empty name is refused as well, since an empty portName means the port named in
            // the settings.
            if (!name || name->isEmpty())
                return fail(QStringLiteral("--port needs a port name"));
            options.portName = *name;
        } else if (argument == QLatin1String("--family")) {
            const auto text = value();
            bool ok = false;
            // A missing value leaves ok false, so "--family" as the last argument fails exactly
            // like "--family 5".
            const int family = text ? text->toInt(&ok) : 0;
            if (!ok || family < kFirstFamily || family > kLastFamily)
                return fail(QStringLiteral("--family needs a number from 1 to 4"));
            options.family = family;
        } else if (argument == QLatin1String("--password")) {
            const auto text = value();
            // An empty password is accepted, unlike an empty port or phone number.
            if (!text)
                return fail(QStringLiteral("--password needs the device password"));
            options.password = *text;
        } else if (argument == QLatin1String("--to")) {
            const auto number = value();
            if (!number || number->isEmpty())
                return fail(QStringLiteral("--to needs a phone number"));
            options.smsNumber = *number;
        } else if (argument == QLatin1String("--pin")) {
            const auto pin = value();
            if (!pin)
                return fail(QStringLiteral("--pin needs the SIM card's PIN"));
            options.simPin = *pin;
        } else if (argument == QLatin1String("--replay") || argument == QLatin1String("--save-raw")
                   || argument == QLatin1String("--now")) {
            // The three options share one check; the conditional picks the field by option name,
            // with --save-raw as the remaining case.
            const auto text = value();
            if (!text || text->isEmpty())
                return fail(QStringLiteral("%1 needs a value").arg(argument));
            (argument == QLatin1String("--replay") ? options.replayFile
             : argument == QLatin1String("--now")  ? options.now
                                                   : options.saveRawFile) = *text;
        } else if (argument == QLatin1String("--show-all")) {
            options.showAll = true;
        } else if (argument == QLatin1String("--seconds")) {
            const auto text = value();
            bool ok = false;
            const int seconds = text ? text->toInt(&ok) : 0;
            // Zero is refused along with negative counts and text that is not a number.
            if (!ok || seconds <= 0)
                return fail(QStringLiteral("--seconds needs a whole number of seconds above 0"));
            options.seconds = seconds;
        } else if (argument == QLatin1String("--yes")) {
            options.yes = true;
        } else if (argument.startsWith(QLatin1String("-")) && !isNumber(argument)) {
            return fail(QStringLiteral("unknown option %1").arg(argument));
        } else if (options.command.isEmpty()) {
            options.command = argument;
        } else {
            options.operands << argument;
        }
    }
    // --help alone is enough; without it, a command is required.
    if (options.command.isEmpty() && !options.help)
        return fail(QStringLiteral("no command given"));
    return options;
}

}  // namespace kavdex
