#pragma once

#include <QString>

namespace kavdex {

// What the SIM card in the virtual module asks for when the modem starts.
enum class SimCardState { Ready, PinRequired, PukRequired };
// Where the modem logs in: the home network, a roaming partner, or nowhere.
enum class NetworkRegistration { Home, Roaming, Never };
// The steps of the SMS dialogue, for answering one of them with ERROR.
enum class ModemStep { None, EchoOff, SimStatus, EnterPin, Registration, TextMode, SmsReady, SendSms, SmsText };

// How the virtual module's GSM modem behaves, for tests and for trying the dialogue's failures by hand.
struct ModemSwitches {
    SimCardState sim = SimCardState::Ready;
    QString pin = QStringLiteral("1234");  // the one PIN a SIM in PIN state accepts
    NetworkRegistration registration = NetworkRegistration::Home;
    ModemStep errorAt = ModemStep::None;
};

// One SMS the virtual modem sent.
struct SentSms {
    QString number;
    QString text;
    friend bool operator==(const SentSms &, const SentSms &) = default;
};

}  // namespace kavdex
