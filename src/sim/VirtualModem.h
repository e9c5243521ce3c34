#pragma once

#include "sim/ModemSwitches.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace kavdex {

// The GSM modem behind the virtual module's modem passage: answers the AT commands of the SMS
// dialogue as 27.007/27.005 modems do and keeps every SMS it sent. The module echoes each
// passed command before the modem's answer, so that the program sees its command come back.
class VirtualModem {
public:
    [[nodiscard]] const ModemSwitches &switches() const { return switches_; }
    void setSwitches(const ModemSwitches &switches);

    // The module restarted: modem mode ends and the modem starts again with a locked SIM.
    void powerUp();
    void enterModemMode() { modemMode_ = true; }
    [[nodiscard]] bool inModemMode() const { return modemMode_; }

    // One command passed by the module; returns what comes back on the line.
    [[nodiscard]] QByteArray pass(QByteArrayView command);

    [[nodiscard]] const std::vector<SentSms> &sent() const { return sent_; }
    // Every command passed to the modem, as it came.
    [[nodiscard]] const std::vector<QByteArray> &received() const { return received_; }

private:
    [[nodiscard]] QByteArray answer(const QByteArray &command);
    [[nodiscard]] QByteArray takeText(QByteArrayView bytes);
    [[nodiscard]] bool failsAt(ModemStep step) const { return switches_.errorAt == step; }
    [[nodiscard]] bool registered() const;

    ModemSwitches switches_;
    SimCardState sim_ = SimCardState::Ready;
    bool modemMode_ = false;
    bool textMode_ = false;
    bool awaitingText_ = false;
    QByteArray number_;
    QByteArray text_;
    int messageReference_ = 0;
    std::vector<SentSms> sent_;
    std::vector<QByteArray> received_;
};

}  // namespace kavdex
