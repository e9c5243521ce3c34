#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace kavdex {

// The class of a modem's answer to one command; the log prints the names.
enum class GsmAnswer : int {
    Ok = 0,
    Unknown = 1,
    Error = 2,
    Timeout = 3,
    CpinReady = 4,
    CpinSimPin = 5,
    CpinSimPuk = 6,
    CpinSimPin2 = 7,
    CpinSimPuk2 = 8,
    Prompt = 9,
    SmsSent = 10,
};

// "GSM_ANSWER_OK" .. "GSM_ANSWER_SMS_SENT".
[[nodiscard]] QString gsmAnswerName(GsmAnswer answer);

struct GsmReply {
    GsmAnswer answer = GsmAnswer::Unknown;
    bool result = false;  // an OK or the prompt came
    bool echo = false;    // the command came back as a line
};

// Classifies the lines that came for lastCommand (each ends with the line feed that ended it
// plus one more) and the text after the last line feed. The line tests run in a fixed order,
// each later match overriding the class: "+CPIN: SIM PIN2" ends as SIM PIN2, not SIM PIN.
[[nodiscard]] GsmReply classifyGsmAnswer(const QList<QByteArray> &lines, QByteArrayView rest,
                                         QByteArrayView lastCommand);

// True when a line starts with the text.
[[nodiscard]] bool anyLineStartsWith(const QList<QByteArray> &lines, QByteArrayView text);

}  // namespace kavdex
