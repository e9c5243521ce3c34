/*
 * Defines each line-fault switch once in kOptions, with its typed name, its LineFault and its
 * Polish help. The parser registration, the value parsing and the usage text all read this same
 * table, so adding a row adds the switch everywhere.
 */
#include "sim/LineFaultOptions.h"

#include <QCommandLineParser>

#include <array>

namespace kavdex {
namespace {

// `name` is the switch as typed, with its dashes.
struct LineFaultOption {
    const char *name;
    LineFault fault;
    const char *help;
};

// Every switch once: the parser and the usage text both read this table.
constexpr std::array kOptions{
    LineFaultOption{"--dropped-byte", LineFault::DroppedByte, "z odpowiedzi N ginie bajt"},
    LineFaultOption{"--bad-checksum", LineFault::BadChecksumOnce, "odpowiedź N ze złą sumą kontrolną"},
    LineFaultOption{"--bad-checksum-always", LineFault::BadChecksumAlways,
                    "odpowiedź N i każda następna ze złą sumą kontrolną"},
    LineFaultOption{"--stall", LineFault::Stall, "od odpowiedzi N moduł milczy do resetu"},
    LineFaultOption{"--late-reply", LineFault::LateReply, "odpowiedź N przychodzi po 31 s"},
    LineFaultOption{"--duplicated-reply", LineFault::DuplicatedReply, "odpowiedź N przychodzi dwa razy"},
    LineFaultOption{"--garbage", LineFault::GarbageBeforeFrame, "śmieci na linii przed odpowiedzią N"},
    LineFaultOption{"--hang-up-reading", LineFault::HangUpMidRead,
                    "zamiast odpowiedzi N pseudoterminal się rozłącza (nowy pod tym samym --link)"},
    LineFaultOption{"--hang-up-writing", LineFault::HangUpMidWrite,
                    "po odpowiedzi N pseudoterminal rozłącza się przy zapisie programu"},
};

}  // namespace

void addLineFaultOptions(QCommandLineParser &parser)
{
    for (const LineFaultOption &option : kOptions) {
        // The table keeps the switch as it is typed; the parser wants it without its dashes.
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name).mid(2), QString::fromUtf8(option.help),
                                            QStringLiteral("N")));
    }
}

OptionMatch applyLineFaultOption(const QString &name, const QString &value, LineFaults *faults)
{
    // The parser gives the name without dashes; they are added back to compare it with the table.
    const QString typed = QStringLiteral("--") + name;
    for (const LineFaultOption &option : kOptions) {
        if (typed != QLatin1String(option.name))
            continue;
        bool ok = false;
        const int answer = value.toInt(&ok);
        // A value that is not a number, or is below 1, such as "0" or "abc", is refused.
        if (!ok || answer < 1)
            return OptionMatch::BadValue;
        *faults = {option.fault, answer};
        return OptionMatch::Taken;
    }
    // NotMine lets the caller try its other switch tables.
    return OptionMatch::NotMine;
}

QString lineFaultOptionsUsage()
{
    QString text;
    for (const LineFaultOption &option : kOptions) {
        const QString left = QLatin1String(option.name) + QStringLiteral(" N");
        // A width of -26 left-aligns the padding, so "--stall N" is padded to 26 columns before
        // its help text.
        text += QStringLiteral("  %1 %2\n").arg(left, -26).arg(QString::fromUtf8(option.help));
    }
    return text;
}

}  // namespace kavdex
