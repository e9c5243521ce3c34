/*
 * Holds the fixed texts the monitor shows for reset codes, network registration values and input
 * and output rows, each behind a lookup that returns nothing or an empty string outside its range.
 */
#include "monitor/AtStatusTables.h"

#include <array>

namespace kavdex {

namespace {

struct ResetReason {
    int code;
    const char16_t *text;
};

// Codes are sparse, so lookup is by value, not by index; the first entry with a matching code
// wins.
constexpr std::array kResetReasons{
    ResetReason{1, u"Brak odpowiedzi z GSM po resecie"},
    ResetReason{2, u"Błąd karty sim"},
    ResetReason{3, u"Błąd PIN"},
    ResetReason{4, u"Potrzebny PUK"},
    ResetReason{5, u"Nieobsługiwana odpowiedź SIMa"},
    ResetReason{6, u"Brak odpowiedzi na PIN"},
    ResetReason{7, u"Błąd inicjalizacji modułu"},
    ResetReason{8, u"Zbyt długi czas braku zalogowania do sieci GSM"},
    ResetReason{9, u"Brak odpowiedzi na komendę [1]"},
    ResetReason{10, u"Planowany restart telefonu GSM"},
    ResetReason{11, u"Błąd połączenia z serwerem (GPRS)"},
    ResetReason{12, u"Rozkaz resetu wysłany SMSem"},
    ResetReason{13, u"Nieplanowany reset GSMI(ECHO)"},
    ResetReason{14, u"Brak odpowiedzi z GSM"},
    ResetReason{15, u"Wybudzenie z uśpienia GSM"},
    ResetReason{31, u"Brak informacji o zalogowaniu do sieci"},
    ResetReason{32, u"KOD 769"},
    ResetReason{33, u"KOD 313"},
    ResetReason{240, u"Podłączenie zasilania"},
    ResetReason{241, u"Watchdog"},
    ResetReason{242, u"Zasilanie poniżej minimum"},
    ResetReason{243, u"Reset zewnętrzny"},
};

struct Registration {
    const char16_t *text;
    MonitorTone tone;
};

// Indexed directly by the status value: 0 Brak, 1 Połączony, 2 Oczekiwanie..., 3 Odmowa; any other
// value, negatives included, gives nullopt.
constexpr std::array kRegistrations{
    Registration{u"Brak", MonitorTone::Red},
    Registration{u"Połączony", MonitorTone::Green},
    Registration{u"Oczekiwanie...", MonitorTone::Yellow},
    Registration{u"Odmowa", MonitorTone::Red},
};

// Fifteen names read 1-based: input 1 is TEST, input 15 is Ex 6.
constexpr std::array kInputNames{
    u"TEST", u"  AC", u"Akum.", u"GSM",  u"We 1", u"We 2", u"We 3", u"We 4",
    u"We 5", u"Ex 1", u"Ex 2",  u"Ex 3", u"Ex 4", u"Ex 5", u"Ex 6",
};

constexpr std::array kOutputNames{
    u"Wyjście 1", u"Wyjście 2", u"Wyjście 3", u"Wyjście 4", u"Expander 1", u"Expander 2", u"Expander 3", u"Expander 4",
};

}  // namespace

std::optional<QString> resetReasonText(int code)
{
    for (const ResetReason &reason : kResetReasons) {
        if (reason.code == code)
            return QString::fromUtf16(reason.text);
    }
    return std::nullopt;
}

std::optional<RegistrationText> registrationText(qint64 value)
{
    // The signed range check comes first, so a negative value never reaches the size_t cast.
    if (value < 0 || value >= static_cast<qint64>(kRegistrations.size()))
        return std::nullopt;
    const Registration &entry = kRegistrations[static_cast<size_t>(value)];
    return RegistrationText{QString::fromUtf16(entry.text), entry.tone};
}

QString monitorInputName(int input)
{
    // Numbers are 1-based, hence input - 1; outside 1..kMonitorInputs the name is empty.
    return input >= 1 && input <= kMonitorInputs ? QString::fromUtf16(kInputNames[static_cast<size_t>(input - 1)])
                                                 : QString();
}

QString monitorOutputName(int output)
{
    // Same 1-based rule: output 5 gives Expander 1, outside 1..kMonitorOutputs the name is empty.
    return output >= 1 && output <= kMonitorOutputs ? QString::fromUtf16(kOutputNames[static_cast<size_t>(output - 1)])
                                                    : QString();
}

}  // namespace kavdex
