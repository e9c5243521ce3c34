/*
 * Classifies a modem's reply lines into a GsmAnswer and gives each class a printable name for the
 * log. kLineTests lists the prefixes tried in order, and later matches override earlier ones.
 */
#include "link/GsmAnswer.h"

#include "link/ModemProtocol.h"

#include <array>

namespace kavdex {
namespace {

// Indexed by the numeric GsmAnswer value, so the order must match the enum.
constexpr std::array<const char *, 11> kNames{
    "GSM_ANSWER_OK",           "GSM_ANSWER_UNKNOWN",       "GSM_ANSWER_ERROR",
    "GSM_ANSWER_TIMEOUT",      "GSM_ANSWER_CPIN_READY",    "GSM_ANSWER_CPIN_SIM_PIN",
    "GSM_ANSWER_CPIN_SIM_PUK", "GSM_ANSWER_CPIN_SIM_PIN2", "GSM_ANSWER_CPIN_SIM_PUK2",
    "GSM_ANSWER_PROMPT",       "GSM_ANSWER_SMS_SENT",
};

struct LineTest {
    const char *prefix;
    GsmAnswer answer;
};

// In the order they are tried; the last match names the class.
constexpr std::array<LineTest, 7> kLineTests{{
    {kGsmError, GsmAnswer::Error},
    {kGsmSimReady, GsmAnswer::CpinReady},
    {kGsmSimPin, GsmAnswer::CpinSimPin},
    {kGsmSimPuk, GsmAnswer::CpinSimPuk},
    {kGsmSimPin2, GsmAnswer::CpinSimPin2},
    {kGsmSimPuk2, GsmAnswer::CpinSimPuk2},
    {kGsmSmsSent, GsmAnswer::SmsSent},
}};

}  // namespace

QString gsmAnswerName(GsmAnswer answer)
{
    const auto index = static_cast<size_t>(answer);
    // Values outside the table print as "?".
    return index < kNames.size() ? QString::fromLatin1(kNames.at(index)) : QStringLiteral("?");
}

bool anyLineStartsWith(const QList<QByteArray> &lines, QByteArrayView text)
{
    for (const QByteArray &line : lines)
        if (line.startsWith(text))
            return true;
    return false;
}

// An empty line list means a timeout with no echo. Otherwise an exact prompt in rest, then an OK
// line, set result, and the line tests may still replace the class. Lines with both OK and ERROR
// end as Error with result still true.
GsmReply classifyGsmAnswer(const QList<QByteArray> &lines, QByteArrayView rest, QByteArrayView lastCommand)
{
    GsmReply reply;
    if (lines.isEmpty()) {
        reply.answer = GsmAnswer::Timeout;
        return reply;
    }
    // lastCommand must be non-empty because every line starts with empty text.
    reply.echo = !lastCommand.isEmpty() && anyLineStartsWith(lines, lastCommand);
    if (rest == QByteArrayView(kGsmPrompt)) {
        reply.answer = GsmAnswer::Prompt;
        reply.result = true;
    }
    if (anyLineStartsWith(lines, kGsmOk)) {
        reply.answer = GsmAnswer::Ok;
        reply.result = true;
    }
    for (const LineTest &test : kLineTests)
        if (anyLineStartsWith(lines, test.prefix))
            reply.answer = test.answer;
    return reply;
}

}  // namespace kavdex
