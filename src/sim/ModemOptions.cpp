/*
 * Reads the modem switches into ModemSwitches, registers them with a QCommandLineParser, writes
 * their usage lines and formats one sent SMS as a line. Three word tables map the text values of
 * --sim, --registration and --modem-error to enum values, and pick looks a value up in the table
 * for its switch. takeModemOption works on the raw argument list rather than on the parser, so it
 * advances the caller's index over the switch's value itself.
 */
#include "sim/ModemOptions.h"

#include <QCommandLineParser>

#include <array>

namespace kavdex {
namespace {

// One accepted text of a switch value and the enum value it selects.
template <typename Value>
struct Word {
    const char *text;
    Value value;
};

constexpr std::array kSimWords{
    Word<SimCardState>{"ready", SimCardState::Ready},
    Word<SimCardState>{"pin", SimCardState::PinRequired},
    Word<SimCardState>{"puk", SimCardState::PukRequired},
};

constexpr std::array kRegistrationWords{
    Word<NetworkRegistration>{"home", NetworkRegistration::Home},
    Word<NetworkRegistration>{"roaming", NetworkRegistration::Roaming},
    Word<NetworkRegistration>{"never", NetworkRegistration::Never},
};

// "pin" here selects EnterPin while in kSimWords it selects PinRequired; each switch searches only
// its own table, so the two never clash.
constexpr std::array kStepWords{
    Word<ModemStep>{"ate0", ModemStep::EchoOff},  Word<ModemStep>{"cpin", ModemStep::SimStatus},
    Word<ModemStep>{"pin", ModemStep::EnterPin},  Word<ModemStep>{"creg", ModemStep::Registration},
    Word<ModemStep>{"cmgf", ModemStep::TextMode}, Word<ModemStep>{"ccalr", ModemStep::SmsReady},
    Word<ModemStep>{"cmgs", ModemStep::SendSms},  Word<ModemStep>{"text", ModemStep::SmsText},
};

struct ModemOption {
    const char *name;
    const char *help;
};

// Every switch once: the parser and the usage text both read this table.
constexpr std::array kOptions{
    ModemOption{"--sim", "ready | pin | puk: czego żąda karta SIM modemu"},
    ModemOption{"--sim-pin", "PIN, który karta SIM przyjmuje (domyślnie 1234)"},
    ModemOption{"--registration", "home | roaming | never: logowanie do sieci GSM"},
    ModemOption{"--modem-error", "ate0 | cpin | pin | creg | cmgf | ccalr | cmgs | text: ERROR na ten krok"},
};

// Compares exactly and case-sensitively; when nothing matches, *value keeps its previous content
// and false is returned.
template <typename Value, size_t N>
bool pick(const std::array<Word<Value>, N> &words, const QString &text, Value *value)
{
    for (const Word<Value> &word : words) {
        if (text == QLatin1String(word.text)) {
            *value = word.value;
            return true;
        }
    }
    return false;
}

// Joins the texts of a table with " | ", so kSimWords gives "ready | pin | puk".
QString wordsOf(const auto &words)
{
    QStringList texts;
    for (const auto &word : words)
        texts << QLatin1String(word.text);
    return texts.join(QStringLiteral(" | "));
}

}  // namespace

// *index must point at an existing argument. Every modem switch takes a value, so a known switch
// in the last position is a BadValue and the index does not move. Otherwise the index is left on
// the value whether or not the value is accepted. --sim-pin accepts any text.
OptionMatch takeModemOption(const QStringList &arguments, qsizetype *index, ModemSwitches *switches)
{
    const QString &name = arguments.at(*index);
    bool known = false;
    for (const ModemOption &option : kOptions)
        known = known || name == QLatin1String(option.name);
    if (!known)
        return OptionMatch::NotMine;
    // The value is the next argument; none left means BadValue.
    if (*index + 1 >= arguments.size())
        return OptionMatch::BadValue;
    const QString &value = arguments.at(++*index);
    bool ok = true;
    if (name == QLatin1String("--sim"))
        ok = pick(kSimWords, value, &switches->sim);
    else if (name == QLatin1String("--sim-pin"))
        switches->pin = value;
    else if (name == QLatin1String("--registration"))
        ok = pick(kRegistrationWords, value, &switches->registration);
    else
        ok = pick(kStepWords, value, &switches->errorAt);
    return ok ? OptionMatch::Taken : OptionMatch::BadValue;
}

void addModemOptions(QCommandLineParser &parser)
{
    // Every modem switch takes a value, so each gets the value name "X".
    for (const ModemOption &option : kOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name).mid(2), QString::fromUtf8(option.help),
                                            QStringLiteral("X")));
}

QString modemOptionsUsage()
{
    QString text;
    for (const ModemOption &option : kOptions)
        text += QStringLiteral("  %1 %2\n")
                    .arg(QLatin1String(option.name) + QStringLiteral(" X"), -26)
                    .arg(QString::fromUtf8(option.help));
    return text;
}

QString sentSmsLine(const SentSms &sms)
{
    // The two-argument arg replaces both placeholders in one pass, so a '%' inside the number is
    // not substituted again.
    return QStringLiteral("SMS do %1: %2").arg(sms.number, sms.text);
}

}  // namespace kavdex
