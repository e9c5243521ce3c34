#pragma once

#include <QString>

namespace kavdex {

// What a modem session sends: the SIM PIN (empty for a card without one), the target number
// and the text of the one SMS.
struct SmsRequest {
    QString pin;
    QString number;
    QString text;
};

}  // namespace kavdex
