#pragma once

#include "link/GsmAnswer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace kavdex {

struct SessionContext;

// The AT dialogue with the module's modem: every command travels in a framed modem-command
// request, the answers come back as plain lines.
class ModemLine {
public:
    explicit ModemLine(SessionContext &context) : context_(context) {}

    // Frames and writes one command; a port that refuses it is left to the answer's time-out.
    void sendToModem(QByteArrayView command);
    // Collects answer lines, each within limitTicks, until one starts with "OK" or "ERROR" or
    // none comes; then classifies them. True when an OK or the prompt came.
    bool waitForGsmAnswer(int limitTicks);
    [[nodiscard]] bool lookForGsmAnswer(QByteArrayView text) const { return anyLineStartsWith(lines_, text); }

    [[nodiscard]] GsmAnswer answer() const { return reply_.answer; }
    [[nodiscard]] QString answerName() const { return gsmAnswerName(reply_.answer); }
    [[nodiscard]] bool echo() const { return reply_.echo; }

    // Every command sent moves the progress bar on by one.
    void setProgress(int position, int maximum);

private:
    SessionContext &context_;
    QList<QByteArray> lines_;
    QByteArray lastCommand_;
    GsmReply reply_;
    int position_ = 0;
    int maximum_ = 60;
};

}  // namespace kavdex
