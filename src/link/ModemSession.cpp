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
constexpr int kSimSettleMs = 2000;
constexpr int kSimTries = 5;
constexpr int kSimWaitTicks = 20;
constexpr int kPinTries = 5;
constexpr int kPinWaitTicks = 30;
constexpr int kRegistrationTries = 60;
constexpr int kRegistrationPauseMs = 500;
constexpr int kRegistrationWaitTicks = 10;
constexpr int kTextModeTries = 5;
constexpr int kTextModeWaitTicks = 10;
constexpr int kSmsReadyTries = 30;
constexpr int kSmsStepPauseMs = 100;
constexpr int kSmsReadyWaitTicks = 10;
constexpr int kNumberTries = 5;
constexpr int kNumberWaitTicks = 20;
constexpr int kTextTries = 5;
constexpr int kTextWaitTicks = 300;

QByteArray atCommand(const char *command, QByteArrayView argument = {})
{
    QByteArray text(command);
    if (!argument.isNull()) {
        text += '"';
        text += argument;
        text += '"';
    }
    return text + kAtLineEnd;
}

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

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
    [[nodiscard]] bool register_();
    [[nodiscard]] bool textMode();
    [[nodiscard]] bool readyToSend();
    [[nodiscard]] bool sendNumber();
    [[nodiscard]] bool sendText();

    SessionContext &context_;
    ModemLine modem_;
    SmsRequest empty_;
};

const SmsRequest &ModemDialogue::sms() const { return context_.job != nullptr ? context_.job->sms : empty_; }

bool ModemDialogue::resumed()
{
    log(QStringLiteral("Wznawiam połączenie z modemem."));
    // A closed port has no module behind it that could still be in modem mode.
    if (!context_.link.port().isOpen())
        return false;
    for (int i = 0; i < kResumeTries; ++i) {
        modem_.sendToModem(atCommand(kAtSimStatus));
        modem_.waitForGsmAnswer(kResumeWaitTicks);
        if (modem_.echo()) {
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
    const int version = device.firmwareVersion.major * 100 + device.firmwareVersion.minor;
    log(QStringLiteral("%1.%2").arg(device.firmwareVersion.major).arg(device.firmwareVersion.minor, 2, 10,
                                                                       QLatin1Char('0')));
    if (device.platformCode < kModemPlatformMinimum) {
        context_.error(QStringLiteral("To urządzenie nie obsługuje trybu MODEM"));
        return false;
    }
    // Compared as whole hundredths: 10.01 itself is enough.
    if (version < kModemFirmwareMinimum) {
        context_.error(QStringLiteral("Za niska wersja firmware - wgraj nowszą"));
        return false;
    }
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
    const bool sent = register_() && textMode() && readyToSend() && sendNumber() && sendText();
    return sent ? OperationResult::Done : OperationResult::Failed;
}

bool ModemDialogue::enterModemMode()
{
    LinkPrimitives &link = context_.link;
    link.ComWriteStr("<>");
    pause(kAfterEmptyFrameMs);
    log(QStringLiteral("Czekam na zgłoszenie się nadajnika."));
    modem_.setProgress(1, kProgressMaximum);
    link.purge();
    context_.sendRequest(Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, kEnterModemToken, kPtl1EnterModem,
                                            kPtl1EnterModemParameter, 0, 0));
    link.clearReceived();
    if (!link.waitFor(kFrameEnd, kEnterModemWaitTicks)) {
        context_.error(QStringLiteral("Brak odpowiedzi z nadajnika."));
        return false;
    }
    context_.decodeReceived();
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
    const QByteArray command = atCommand(kAtEnterPin, toCp1250(sms().pin));
    for (int i = 0; i < kPinTries; ++i) {
        modem_.sendToModem(command);
        modem_.waitForGsmAnswer(kPinWaitTicks);
        if (!modem_.echo()) {
            log(QStringLiteral("ENTER PIN Repeat."));
            continue;
        }
        if (modem_.answer() == GsmAnswer::Ok) {
            log(QStringLiteral("PIN OK."));
            return true;
        }
        log(QStringLiteral("Błąd PIN : "), modem_.answerName());
        return false;
    }
    return false;
}

bool ModemDialogue::register_()
{
    log(QStringLiteral("Czekam na zalogowanie do sieci GSM."));
    for (int i = 0; i < kRegistrationTries; ++i) {
        pause(kRegistrationPauseMs);
        modem_.sendToModem(atCommand(kAtRegistration));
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

bool ModemDialogue::textMode()
{
    log(QStringLiteral("Ustawiam format tekstowy SMS."));
    for (int i = 0; i < kTextModeTries; ++i) {
        modem_.sendToModem(atCommand(kAtTextMode));
        modem_.waitForGsmAnswer(kTextModeWaitTicks);
        if (!modem_.echo()) {
            log(QStringLiteral("Text format Repeat."));
            continue;
        }
        if (modem_.answer() == GsmAnswer::Ok) {
            log(QStringLiteral("OK."));
            return true;
        }
        log(QStringLiteral("Błąd ustawianie formatu tekstowego : "), modem_.answerName());
        return false;
    }
    return false;
}

bool ModemDialogue::readyToSend()
{
    log(QStringLiteral("Czekam na gotowość do wysyłania SMS."));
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

bool ModemDialogue::sendNumber()
{
    log(QStringLiteral("Wysyłam."));
    const QByteArray command = atCommand(kAtSendSms, toCp1250(sms().number));
    for (int i = 0; i < kNumberTries; ++i) {
        pause(kSmsStepPauseMs);
        modem_.sendToModem(command);
        modem_.waitForGsmAnswer(kNumberWaitTicks);
        if (!modem_.echo()) {
            log(QStringLiteral("CMGS Repeat."));
            continue;
        }
        if (modem_.answer() == GsmAnswer::Prompt) {
            log(QStringLiteral("PROMPT OK."));
            return true;
        }
        log(QStringLiteral("Błąd w formacie numeru telefonu ? : "), modem_.answerName());
        return false;
    }
    return false;
}

bool ModemDialogue::sendText()
{
    const QByteArray command = toCp1250(sms().text) + kCtrlZ;
    for (int i = 0; i < kTextTries; ++i) {
        pause(kSmsStepPauseMs);
        modem_.sendToModem(command);
        modem_.waitForGsmAnswer(kTextWaitTicks);
        if (!modem_.echo()) {
            log(QStringLiteral("TEXT Repeat."));
            continue;
        }
        if (modem_.answer() == GsmAnswer::SmsSent) {
            log(QStringLiteral("Wysłano SMS o treści ") + quoted(sms().text) + QStringLiteral(" na numer ")
                + quoted(sms().number));
            return true;
        }
        log(QStringLiteral("Błąd wysłania SMSa, spróbuj jeszcze raz : "), modem_.answerName());
        return false;
    }
    return false;
}

}  // namespace

std::optional<OperationResult> resumeModemSession(SessionContext &context)
{
    ModemDialogue dialogue(context);
    if (!dialogue.resumed())
        return std::nullopt;
    return dialogue.fromRegistration();
}

OperationResult sendSmsThroughModule(SessionContext &context)
{
    ModemDialogue dialogue(context);
    if (!dialogue.modemAvailable())
        return OperationResult::Failed;
    return dialogue.fromEnteringModemMode();
}

}  // namespace kavdex
