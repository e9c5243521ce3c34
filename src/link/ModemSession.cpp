/*
 * Sends one SMS through the module's modem as a fixed chain of steps. It checks the platform and
 * firmware, switches the module into modem mode with a framed request, and turns the echo off. It
 * then checks the SIM and enters its PIN when asked, waits for network registration, sets text
 * mode, waits for SMS readiness, and finally sends the number and the text. ModemDialogue holds
 * one ModemLine and runs each step as tries of command and answer; any failing step ends the
 * action as Failed. resumeModemSession re-enters the chain at registration when the SIM query is
 * answered with READY.
 */
#include "link/ModemSession.h"

#include "base/Cp1250.h"
#include "base/TickClock.h"
#include "link/Identification.h"
#include "link/LinkPrimitives.h"
#include "link/ModemLine.h"
#include "link/ModemProtocol.h"
#include "link/Port.h"
#include "link/Ptl1Frame.h"
#include "link/SessionContext.h"
#include "link/TransferJob.h"

namespace kavdex {
namespace {

// Tries and waits of the dialogue; waits in 100 ms ticks unless named in ms.
constexpr int kResumeTries = 3;
constexpr int kResumeWaitTicks = 10;
constexpr int kAfterEmptyFrameMs = 50;
constexpr int kEnterModemWaitTicks = 100;
constexpr quint8 kEnterModemToken = 0;
constexpr int kProgressMaximum = 60;
constexpr int kEchoOffTries = 10;
constexpr int kEchoOffWaitTicks = 10;
// Two seconds are given to the SIM before it is first queried.
constexpr int kSimSettleMs = 2000;
constexpr int kSimTries = 5;
constexpr int kSimWaitTicks = 20;
constexpr int kRegistrationTries = 60;
// Sixty polls with a 500 ms pause each give the network at least 30 s of pauses to register.
constexpr int kRegistrationPauseMs = 500;
constexpr int kRegistrationWaitTicks = 10;
constexpr int kSmsReadyTries = 30;
constexpr int kSmsStepPauseMs = 100;
constexpr int kSmsReadyWaitTicks = 10;

// Appends the CR LF line end that every command sent here carries.
QByteArray atCommand(const char *command)
{
    return QByteArray(command) + kAtLineEnd;
}

// The argument between double quotes, also when it is empty: AT+CPIN="" for a PIN left empty.
QByteArray atCommand(const char *command, QByteArrayView argument)
{
    // For example, kAtSendSms with 123 gives AT+CMGS="123" followed by CR LF.
    return QByteArray(command) + '"' + argument.toByteArray() + '"' + kAtLineEnd;
}

// Quotes the SMS text and number for the success line.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// One command that is repeated until the module echoes it, then judged by the answer class.
struct Exchange {
    // At most this many sends; a try without the echo is used up and the command is sent again.
    int tries;
    int pauseMs;  // before each try
    int waitTicks;
    // The answer class that counts as success; any other class that comes with the echo ends the
    // exchange at once, without further tries.
    GsmAnswer wanted;
    const char *refused;  // logged with the answer's class when another class came
    const char *repeat;   // logged when the echo did not come
};

// PIN: five tries of 3 s each, with no pause between them.
constexpr Exchange kPinExchange{5, 0, 30, GsmAnswer::Ok, "Błąd PIN : ", "ENTER PIN Repeat."};
constexpr Exchange kTextModeExchange{
    5, 0, 10, GsmAnswer::Ok, "Błąd ustawianie formatu tekstowego : ", "Text format Repeat."};
// The number step succeeds on the prompt class, and each send is preceded by a 100 ms pause.
constexpr Exchange kNumberExchange{
    5, kSmsStepPauseMs, 20, GsmAnswer::Prompt, "Błąd w formacie numeru telefonu ? : ", "CMGS Repeat."};
// The network takes its time with an SMS: 30 s.
constexpr Exchange kTextExchange{
    5, kSmsStepPauseMs, 300, GsmAnswer::SmsSent, "Błąd wysłania SMSa, spróbuj jeszcze raz : ", "TEXT Repeat."};

// One ModemLine lives for the whole dialogue, so its progress position and last command carry from
// step to step.
class ModemDialogue {
public:
    explicit ModemDialogue(SessionContext &context) : context_(context), modem_(context) {}

    [[nodiscard]] bool resumed();
    [[nodiscard]] bool modemAvailable();
    [[nodiscard]] OperationResult fromEnteringModemMode();
    [[nodiscard]] OperationResult fromRegistration();

private:
    enum class SimOutcome { Ready, NeedsPin, Failed };

    void log(const QString &line) { context_.log.addLine(line); }
    void log(const QString &line, const QString &answer) { context_.log.addLine(line + answer); }
    void pause(int ms) { context_.link.clock().sleepMs(ms); }
    [[nodiscard]] const SmsRequest &sms() const;

    [[nodiscard]] bool enterModemMode();
    [[nodiscard]] bool echoOff();
    [[nodiscard]] SimOutcome checkSim();
    [[nodiscard]] bool enterPin();
    [[nodiscard]] bool waitForNetwork();
    [[nodiscard]] bool waitUntilReadyToSend();
    // True when the wanted class came with the echo; the accepted line is logged then.
    [[nodiscard]] bool exchange(const QByteArray &command, const Exchange &step, const QString &accepted);

    SessionContext &context_;
    ModemLine modem_;
    // The request that sms() falls back to when the session has no job, giving an empty PIN,
    // number and text.
    SmsRequest empty_;
};

const SmsRequest &ModemDialogue::sms() const
{
    return context_.job != nullptr ? context_.job->sms : empty_;
}

bool ModemDialogue::resumed()
{
    log(QStringLiteral("Wznawiam połączenie z modemem."));
    // A closed port has no module behind it that could still be in modem mode.
    if (!context_.link.port().isOpen())
        return false;
    // Up to three AT+CPIN? probes of 1 s each; only a reply that echoes the command is judged.
    for (int i = 0; i < kResumeTries; ++i) {
        modem_.sendToModem(atCommand(kAtSimStatus));
        modem_.waitForGsmAnswer(kResumeWaitTicks);
        if (modem_.echo()) {
            // An echoed answer other than READY ends the resumption at once, without using the
            // remaining tries.
            if (modem_.answer() != GsmAnswer::CpinReady)
                return false;
            log(QStringLiteral("Połączenie wznowione."));
            return true;
        }
        log(QStringLiteral("Reconnect..."));
    }
    return false;
}

bool ModemDialogue::modemAvailable()
{
    const DeviceInfo &device = context_.device;
    // Firmware 10.1 becomes 1001 and passes, while 9.99 becomes 999 and fails.
    const int version = device.firmwareVersion.major * 100 + device.firmwareVersion.minor;
    // The minor is logged in two digits: major 10 with minor 1 prints 10.01.
    log(QStringLiteral("%1.%2")
            .arg(device.firmwareVersion.major)
            .arg(device.firmwareVersion.minor, 2, 10, QLatin1Char('0')));
    if (device.platformCode < kModemPlatformMinimum) {
        context_.error(QStringLiteral("To urządzenie nie obsługuje trybu MODEM"));
        return false;
    }
    // Compared as whole hundredths: 10.01 itself is enough.
    if (version < kModemFirmwareMinimum) {
        context_.error(QStringLiteral("Za niska wersja firmware - wgraj nowszą"));
        return false;
    }
    // Modem mode needs the framed protocol, so a byte-stream firmware answer stops the action
    // here.
    if (device.firmwareProtocol != kLoaderFramed) {
        context_.error(QStringLiteral(
            "Firmware urządzenia odpowiada protokołem bajtowym - tryb MODEM wymaga firmware z ramkami PTL1"));
        return false;
    }
    return true;
}

OperationResult ModemDialogue::fromEnteringModemMode()
{
    if (!enterModemMode() || !echoOff())
        return OperationResult::Failed;
    // A SIM needing no PIN goes straight on to registration; one asking for a PIN must accept it
    // first.
    switch (checkSim()) {
    case SimOutcome::Failed:
        return OperationResult::Failed;
    case SimOutcome::NeedsPin:
        if (!enterPin())
            return OperationResult::Failed;
        break;
    case SimOutcome::Ready:
        break;
    }
    return fromRegistration();
}

OperationResult ModemDialogue::fromRegistration()
{
    if (!waitForNetwork())
        return OperationResult::Failed;
    log(QStringLiteral("Ustawiam format tekstowy SMS."));
    // Text mode must be accepted before the readiness poll, and either one failing ends the
    // action.
    if (!exchange(atCommand(kAtTextMode), kTextModeExchange, QStringLiteral("OK.")) || !waitUntilReadyToSend())
        return OperationResult::Failed;
    log(QStringLiteral("Wysyłam."));
    // The number goes in CP1250 between quotes; success is the prompt class, after which the text
    // follows.
    if (!exchange(atCommand(kAtSendSms, toCp1250(sms().number)), kNumberExchange, QStringLiteral("PROMPT OK.")))
        return OperationResult::Failed;
    // The text ends with Ctrl+Z and needs the +CMGS answer class within the 30 s limit.
    const bool sent = exchange(toCp1250(sms().text) + kCtrlZ, kTextExchange,
                               QStringLiteral("Wysłano SMS o treści ") + quoted(sms().text)
                                   + QStringLiteral(" na numer ") + quoted(sms().number));
    return sent ? OperationResult::Done : OperationResult::Failed;
}

bool ModemDialogue::enterModemMode()
{
    LinkPrimitives &link = context_.link;
    // Written ahead of the enter request, followed by a 50 ms pause.
    link.ComWriteStr("<>");
    pause(kAfterEmptyFrameMs);
    log(QStringLiteral("Czekam na zgłoszenie się nadajnika."));
    // The bar restarts at 1 of 60 for the modem dialogue.
    modem_.setProgress(1, kProgressMaximum);
    // The purge before the request drops stale bytes, so the frame waited for below is the reply
    // to this request.
    link.purge();
    context_.sendRequest(Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, kEnterModemToken, kPtl1ModemEnter,
                                            kPtl1ModemEnterParameter, 0, 0));
    link.clearReceived();
    // Up to 10 s for the frame end '>' of the reply.
    if (!link.waitFor(kFrameEnd, kEnterModemWaitTicks)) {
        context_.error(QStringLiteral("Brak odpowiedzi z nadajnika."));
        return false;
    }
    context_.decodeReceived();
    // The decoded reply must accept token 0, the token the request was sent with.
    if (!context_.decoder.accept(kEnterModemToken)) {
        context_.error(QStringLiteral("Błąd wprowadzania nadajnika w tryb modemu."));
        return false;
    }
    log(QStringLiteral("Nadajnik gotowy do przyjmowania rozkazów."));
    return true;
}

bool ModemDialogue::echoOff()
{
    log(QStringLiteral("Czekam na odpowiedź modemu."));
    for (int i = 0; i < kEchoOffTries; ++i) {
        modem_.sendToModem(atCommand(kAtEchoOff));
        modem_.waitForGsmAnswer(kEchoOffWaitTicks);
        // Ten tries of 1 s; an echoed answer other than OK moves on to the next try without a log
        // line.
        if (!modem_.echo()) {
            log(QStringLiteral("ATE0 Repeat."));
        } else if (modem_.answer() == GsmAnswer::Ok) {
            log(QStringLiteral("Modem odpowiada."));
            return true;
        }
    }
    return false;
}

ModemDialogue::SimOutcome ModemDialogue::checkSim()
{
    pause(kSimSettleMs);
    log(QStringLiteral("Sprawdzam kartę SIM."));
    // The loop stops at the first echoed answer that is neither a time-out nor unknown; if none
    // comes, the last answer decides below.
    for (int i = 0; i < kSimTries; ++i) {
        modem_.sendToModem(atCommand(kAtSimStatus));
        modem_.waitForGsmAnswer(kSimWaitTicks);
        if (!modem_.echo()) {
            log(QStringLiteral("CPIN? Repeat."));
        } else if (modem_.answer() != GsmAnswer::Timeout && modem_.answer() != GsmAnswer::Unknown) {
            log(QStringLiteral("Karta SIM odpowiada : "), modem_.answerName());
            break;
        }
    }
    // Only READY and SIM PIN go on; every other class ends as Failed, logged by its name.
    if (modem_.answer() == GsmAnswer::CpinReady)
        return SimOutcome::Ready;
    if (modem_.answer() == GsmAnswer::CpinSimPin)
        return SimOutcome::NeedsPin;
    log(QStringLiteral("Błąd karty SIM : "), modem_.answerName());
    return SimOutcome::Failed;
}

bool ModemDialogue::enterPin()
{
    log(QStringLiteral("Karta ma PIN - wprowadzam."));
    // An empty PIN is still sent, as AT+CPIN="".
    return exchange(atCommand(kAtEnterPin, toCp1250(sms().pin)), kPinExchange, QStringLiteral("PIN OK."));
}

bool ModemDialogue::exchange(const QByteArray &command, const Exchange &step, const QString &accepted)
{
    for (int i = 0; i < step.tries; ++i) {
        if (step.pauseMs > 0)
            pause(step.pauseMs);
        modem_.sendToModem(command);
        modem_.waitForGsmAnswer(step.waitTicks);
        // A missing echo spends a try and repeats the command.
        if (!modem_.echo()) {
            log(QString::fromUtf8(step.repeat));
            continue;
        }
        if (modem_.answer() == step.wanted) {
            log(accepted);
            return true;
        }
        log(QString::fromUtf8(step.refused), modem_.answerName());
        return false;
    }
    // Reached only when every try lacked the echo.
    return false;
}

bool ModemDialogue::waitForNetwork()
{
    log(QStringLiteral("Czekam na zalogowanie do sieci GSM."));
    for (int i = 0; i < kRegistrationTries; ++i) {
        pause(kRegistrationPauseMs);
        modem_.sendToModem(atCommand(kAtRegistration));
        // A reply without OK or the prompt is polled again, and so is an OK whose lines show
        // neither home nor roaming registration.
        if (!modem_.waitForGsmAnswer(kRegistrationWaitTicks))
            continue;
        if (modem_.lookForGsmAnswer(kGsmRegisteredHome)) {
            log(QStringLiteral("Zalogowany (sieć macierzysta)."));
            return true;
        }
        if (modem_.lookForGsmAnswer(kGsmRegisteredRoaming)) {
            log(QStringLiteral("Zalogowany (roaming)."));
            return true;
        }
    }
    return false;
}

bool ModemDialogue::waitUntilReadyToSend()
{
    log(QStringLiteral("Czekam na gotowość do wysyłania SMS."));
    // Thirty polls of AT+CCALR?, 100 ms apart, until some line starts with +CCALR: 1.
    for (int i = 0; i < kSmsReadyTries; ++i) {
        pause(kSmsStepPauseMs);
        modem_.sendToModem(atCommand(kAtSmsReady));
        modem_.waitForGsmAnswer(kSmsReadyWaitTicks);
        if (!modem_.echo()) {
            log(QStringLiteral("Text format Repeat."));
        } else if (modem_.lookForGsmAnswer(kGsmSmsReady)) {
            log(QStringLiteral("Gotowy."));
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<OperationResult> resumeModemSession(SessionContext &context)
{
    ModemDialogue dialogue(context);
    // nullopt tells the caller that the dialogue could not be resumed; otherwise the steps from
    // registration on decide the result.
    if (!dialogue.resumed())
        return std::nullopt;
    return dialogue.fromRegistration();
}

OperationResult sendSmsThroughModule(SessionContext &context)
{
    ModemDialogue dialogue(context);
    // modemAvailable has already logged the reason when it refuses.
    if (!dialogue.modemAvailable())
        return OperationResult::Failed;
    return dialogue.fromEnteringModemMode();
}

}  // namespace kavdex
