#pragma once

#include "monitor/MonitorDisplay.h"

#include <QString>

#include <optional>

namespace kavdex {

// Why the module restarted, by the code of its "AT+ORVR=" line; other codes have no text.
[[nodiscard]] std::optional<QString> resetReasonText(int code);
inline constexpr int kResetCodeWrongPin = 3;

// The GSM network registration state of status field 6; other values have no text.
struct RegistrationText {
    QString text;
    MonitorTone tone;
};
[[nodiscard]] std::optional<RegistrationText> registrationText(qint64 value);

// The names of the monitor's input and output rows.
[[nodiscard]] QString monitorInputName(int input);    // 1..15
[[nodiscard]] QString monitorOutputName(int output);  // 1..8

}  // namespace kavdex
