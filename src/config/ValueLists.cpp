/*
 * Builds the texts and choice lists that the configuration controls show: input and output names,
 * action texts with their colours, deaf-time, pulse, test-period, voltage and delay choices,
 * output modes and schedule actions. Fixed tables are indexed by 1-based input or output numbers.
 * Numeric lists are generated anew on each call, while the output-mode and schedule-action lists
 * are built once into function-local statics and returned by reference. Texts with Polish letters
 * go through UTF-8, plain ASCII texts through Latin-1.
 */
#include "config/ValueLists.h"

namespace kavdex {

namespace {

// Holds kInputRows (16) entries, the last one empty; inputName reads it at input - 1, so inputs
// 1..16 are the valid range.
constexpr const char *kInputNames[kInputRows] = {
    "Test/Status",  "Wejście AC",   "Akumulator", "Zasięg GSM", "Wejście 1(K)", "Wejście 2(Z)",
    "Wejście 3(A)", "Wejście 4(A)", "Wejście 5",  "Ex 1",       "Ex 2",         "Ex 3",
    "Ex 4",         "Ex 5",         "Ex 6",       "",
};

// Has a 16th entry, "12", for the row that inputNames leaves out.
constexpr const char *kInputShortNames[kInputRows] = {
    "T", "Z", "A", "G", "1", "2", "3", "4", "5", "E1", "E2", "E3", "E4", "E5", "E6", "12",
};

constexpr const char *kOutputLabels[kOutputCount] = {
    "Out 1", "Out 2", "Out 3", "Out 4", "Exp 1", "Exp 2", "Exp 3", "Exp 4",
};

// Converts each UTF-8 literal in order; it is used by the lists whose texts carry non-ASCII
// letters.
QStringList fromUtf8List(std::initializer_list<const char *> texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const char *t : texts)
        list.append(QString::fromUtf8(t));
    return list;
}

}  // namespace

ControlColour actionColour(int code)
{
    // Codes outside 0..kActionCount-1, negative ones included, fall back to white instead of
    // reading past kActions.
    return code >= 0 && code < kActionCount ? kActions[code].colour : ControlColour::White;
}

QStringList actionList(int entries)
{
    QStringList list;
    // The count is capped at kActionCount: actionList(2) gives "" and "SMS", actionList(9) still
    // gives five entries, and zero or a negative count gives an empty list.
    for (int i = 0; i < entries && i < kActionCount; ++i)
        list.append(QString::fromLatin1(kActions[i].text));
    return list;
}

QString inputName(int input)
{
    // Nothing checks the range here, so callers must pass 1..16.
    return QString::fromUtf8(kInputNames[input - 1]);
}

QString inputShortName(int input)
{
    return QString::fromLatin1(kInputShortNames[input - 1]);
}

QStringList inputNames()
{
    QStringList list;
    // Stops at kInputCount, which leaves out the 16th row with its empty name.
    for (int i = 1; i <= kInputCount; ++i)
        list.append(inputName(i));
    return list;
}

QStringList deafTimeList(int input)
{
    // The AC input gets whole minutes 1..90. Every other input gets nine tenths and then 1..25
    // seconds, 34 entries in all, so one index means different times: index 9 is "10" (minutes)
    // for input 2 but "1" (second) for the others.
    if (input == kAcInput)
        return numberList(1, 90);
    QStringList list;
    for (int t = 1; t <= 9; ++t)
        list.append(QStringLiteral("0.%1").arg(t));
    list.append(numberList(1, 25));
    return list;
}

QString deafTimeUnit(int input)
{
    return input == kAcInput ? QStringLiteral("min.") : QStringLiteral("sec.");
}

const QStringList &outputModeList()
{
    // The positions of the entries must match kOutputModeInactive (0), kOutputModeSiren (2),
    // kOutputModeInputState (5), kOutputModeMonoClip (6) and kOutputModeMonoSms (8) from the
    // header.
    static const QStringList list = fromUtf8List({
        "NIEAKTYWNE",
        "Bistabilne SMS",
        "Sygnalizator",
        "Strefa (czy uzbrojona)",
        "Błąd",
        "Stan wejścia",
        "Monostabline CLIP/SMS",
        "Bistabilne CLIP/SMS",
        "Monostabilne SMS",
    });
    return list;
}

QStringList pulseTimeList()
{
    // Index i stands for i + 1 seconds, 255 entries.
    return numberList(1, 255, QStringLiteral(" sec."));
}

QString outputLabel(int output)
{
    // Outputs 5..8 are the expander outputs labelled "Exp 1".."Exp 4".
    return QString::fromLatin1(kOutputLabels[output - 1]);
}

const QStringList &scheduleActionList()
{
    // Index 0 means no action. After it come pairs for outputs 1..4 and then expanders 1..4, with
    // the switch-on entry first, 17 entries in all.
    static const QStringList list = fromUtf8List({
        "BRAK",
        "Załącz wyjście 1",
        "Rozłącz wyjście 1",
        "Załącz wyjście 2",
        "Rozłącz wyjście 2",
        "Załącz wyjście 3",
        "Rozłącz wyjście 3",
        "Załącz wyjście 4",
        "Rozłącz wyjście 4",
        "Załącz expander 1",
        "Rozłącz expander 1",
        "Załącz expander 2",
        "Rozłącz expander 2",
        "Załącz expander 3",
        "Rozłącz expander 3",
        "Załącz expander 4",
        "Rozłącz expander 4",
    });
    return list;
}

QStringList numberList(int first, int last, const QString &suffix)
{
    QStringList list;
    // With last below first the loop adds nothing. For example, numberList(1, 3, " sec.") gives "1
    // sec.", "2 sec.", "3 sec.".
    list.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        list.append(QString::number(n) + suffix);
    return list;
}

QStringList testPeriodList()
{
    QStringList list;
    // Ten-minute steps: the minutes are written as the tens digit t followed by '0', so h = 1, t =
    // 3 gives "1:30". "0:00" is skipped and "24:00" is appended, which gives 144 entries.
    for (int h = 0; h < 24; ++h) {
        for (int t = 0; t < 6; ++t) {
            if (h == 0 && t == 0)
                continue;
            list.append(QString::number(h) + QLatin1Char(':') + QString::number(t) + QLatin1Char('0'));
        }
    }
    list.append(QStringLiteral("24:00"));
    return list;
}

QStringList voltageList(int firstTenths, int lastTenths)
{
    QStringList list;
    // A value in tenths is split into whole units and a tenth digit, so 125 gives "12.5".
    for (int v = firstTenths; v <= lastTenths; ++v)
        list.append(QStringLiteral("%1.%2").arg(v / 10).arg(v % 10));
    return list;
}

QStringList analogVoltageList()
{
    QStringList list;
    // Uses the same split but with a comma, so 1 gives "0,1" and 240 gives "24,0".
    for (int v = 1; v <= 240; ++v)
        list.append(QStringLiteral("%1,%2").arg(v / 10).arg(v % 10));
    return list;
}

QStringList delayList()
{
    QStringList list;
    // 13 entries, from 0 to 60 in steps of 5.
    for (int s = 0; s <= 60; s += 5)
        list.append(QString::number(s));
    return list;
}

QString lengthHint(int limit)
{
    return QStringLiteral("Długość pola: ") + QString::number(limit);
}

}  // namespace kavdex
