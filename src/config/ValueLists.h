#pragma once

#include "config/Control.h"

#include <QString>
#include <QStringList>

namespace kavdex {

inline constexpr int kInputCount = 15;  // input rows in use
inline constexpr int kInputRows = 16;   // rows of the per-input arrays
inline constexpr int kSlotCount = 4;    // action slots per event
inline constexpr int kPrivPhoneCount = 3;
inline constexpr int kSecurityPhoneCount = 4;
inline constexpr int kOutputCount = 8;
inline constexpr int kScheduleCount = 27;
inline constexpr int kWeekDays = 7;
inline constexpr int kAddPhoneCount = 56;
inline constexpr int kNfcCount = 4;

// ActionCode: position in the action list, its text and its colour.
struct ActionEntry {
    const char *text;
    ControlColour colour;
};
inline constexpr ActionEntry kActions[] = {
    {"", ControlColour::White},     {"SMS", ControlColour::Red},  {"CLIP", ControlColour::Blue},
    {"C/S", ControlColour::Purple}, {"C+S", ControlColour::Teal},
};
inline constexpr int kActionCount = 5;
// Family 3 keeps only the first two entries in the slot-1 list.
inline constexpr int kDarsoSlot1Actions = 2;
// Input 1 has no return event: its return cells show this.
inline constexpr const char *kNoActionMark = "X";

[[nodiscard]] ControlColour actionColour(int code);
[[nodiscard]] QStringList actionList(int entries = kActionCount);

// Inputs 1..16, by number.
[[nodiscard]] QString inputName(int input);
[[nodiscard]] QString inputShortName(int input);
[[nodiscard]] QStringList inputNames();  // the 15 inputs in use

// Input 2 ("Wejście AC") counts minutes, the others seconds.
inline constexpr int kAcInput = 2;
[[nodiscard]] QStringList deafTimeList(int input);
[[nodiscard]] QString deafTimeUnit(int input);

[[nodiscard]] const QStringList &outputModeList();
inline constexpr int kOutputModeInactive = 0;
inline constexpr int kOutputModeSiren = 2;
inline constexpr int kOutputModeInputState = 5;
inline constexpr int kOutputModeMonoClip = 6;
inline constexpr int kOutputModeMonoSms = 8;
[[nodiscard]] QStringList pulseTimeList();  // "1 sec." .. "255 sec."
[[nodiscard]] QString outputLabel(int output);

[[nodiscard]] const QStringList &scheduleActionList();

// "1".."n" (or first..last) with an optional suffix.
[[nodiscard]] QStringList numberList(int first, int last, const QString &suffix = {});
[[nodiscard]] QStringList testPeriodList();                              // "0:10" .. "24:00", 144 entries
[[nodiscard]] QStringList voltageList(int firstTenths, int lastTenths);  // "10.0" style
[[nodiscard]] QStringList analogVoltageList();                           // "0,1" .. "24,0", 240 entries
[[nodiscard]] QStringList delayList();                                   // "0", "5", .. "60"

[[nodiscard]] QString lengthHint(int limit);

}  // namespace kavdex
