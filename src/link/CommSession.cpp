/*
 * Drives one device session through a fixed sequence: open the port, pulse reset and wait for the
 * loader's STX, identify the module and check its platform, run any in-loader operation, leave the
 * loader, ask for the password, restart into the firmware and run the action's operation.
 * talkToDevice repeats attempts while attemptsLeft_ stays above zero. stopSession ends every
 * remaining attempt, stopHere ends only the current one, and apply maps an operation's result onto
 * these two. The per-attempt state lives in context_, which runAttempt resets. A user stop arrives
 * as a SessionStopped exception, while any other exception abandons the session.
 */
#include "link/CommSession.h"

#include "base/Cp1250.h"
#include "base/TickClock.h"
#include "link/Identification.h"
#include "link/LinkActionTable.h"
#include "link/LinkLogging.h"
#include "link/MakerWebAddress.h"
#include "link/ModemSession.h"
#include "link/PlatformCode.h"
#include "link/Port.h"
#include "link/PortError.h"
#include "link/SessionLogIn.h"
#include "link/SessionView.h"
#include "link/TransferJob.h"

namespace kavdex {
namespace {

constexpr int kEndOfAttemptPauseMs = 50;

// Logged line by line when no STX follows the reset.
constexpr std::array<const char *, 5> kNoStxLines{
    "Błędna odpowiedź po restarcie (brak STX) !",
    "1. Spradź czy zgadza się wybrany port komunikacyjny.",
    "2. Spradź czy nadajnik ma podłaczone poprawne zasilanie.",
    "3. Jeśli korzystasz z przejściówki USB<->RS232 wyjmij i podłącz ją ponownie.",
    "4. Sprawdź (jeśli to możliwe) kabel programujący (czy wtyczka RJ-45 kontaktuje).",
};

// Decimal seconds as the time line shows them: "2.35", "12".
QString secondsText(qint64 ms)
{
    // The 'g' format with 15 significant digits drops trailing zeros: 2350 ms gives "2.35" and
    // 12000 ms gives "12".
    return QString::number(static_cast<double>(ms) / 1000.0, 'g', 15);
}

}  // namespace

// context_ takes link_ by reference, so link_ must be built first; this holds because link_ is
// declared before context_ in the class.
CommSession::CommSession(Port &port, TickClock &clock, SessionLog &log, SessionView &view, PasswordProvider &passwords,
                         SessionMemory &memory)
    : port_(port), clock_(clock), view_(view), passwords_(passwords), memory_(memory), link_(port, clock, log),
      context_(link_, log, view)
{
}

void CommSession::setJob(TransferJob *job)
{
    // The job pointer also hands the link the job's stop flag; a null job leaves the link with no
    // stop flag.
    context_.job = job;
    link_.setStopFlag(job != nullptr ? &job->stopRequested : nullptr);
}

int CommSession::talkToDevice(LinkAction action)
{
    const qint64 startMs = clock_.nowMs();
    context_.action = action;
    // Each call starts with a fresh budget of kSessionAttempts (10) and clears any error kept from
    // an earlier call.
    attemptsLeft_ = kSessionAttempts;
    attemptsMade_ = 0;
    unexpected_.reset();
    try {
        // Loops until something sets attemptsLeft_ to zero: stopSession, apply on a Done result,
        // or the ModemMode branch in runSteps.
        while (attemptsLeft_ > 0) {
            --attemptsLeft_;
            ++attemptsMade_;
            try {
                runAttempt();
            } catch (const SessionStopped &) {
                context_.stoppedByUser();
                stopSession();
                endAttempt();
            }
        }
    } catch (const PortError &error) {
        unexpected_ = error.message();
    } catch (const std::exception &error) {
        unexpected_ = QString::fromUtf8(error.what());
    } catch (...) {
        unexpected_ = QString();
    }
    if (unexpected_) {
        // An abandoned session returns 0 without calling finish, so memory_.device is not updated
        // and no time is logged.
        abandon(*unexpected_);
        return 0;
    }
    finish(startMs);
    // The result comes from the last attempt's stop flag: 1 only when that attempt ran without
    // stopping.
    return context_.stop ? 0 : 1;
}

void CommSession::abandon(const QString &reason)
{
    qCDebug(lcLink) << "session abandoned after" << attemptsMade_ << "attempts:" << reason;
    port_.close();
    context_.log.addLine(QStringLiteral("!!! NIEOCZEKIWANY BŁĄD !!!"));
    // What happened, for the report from the field; the line above is the one users know.
    if (!reason.isEmpty())
        context_.log.addLine(reason);
    // completed = false tells the window to leave the bar colour as it is and play no sound.
    view_.sessionFinished({.result = 0, .completed = false});
}

void CommSession::runAttempt()
{
    // Each attempt starts from a blank identification and the default password, so a retry does
    // not reuse what the previous attempt learned.
    context_.device = DeviceInfo{};
    context_.password = kDefaultDevicePassword;
    context_.identification.clear();
    context_.firmwareUploaded = false;
    context_.stop = false;
    qCDebug(lcLink) << "attempt" << attemptsMade_ << "of action" << static_cast<int>(context_.action) << "on"
                    << port_.name();
    view_.setProgress(0, 1);
    view_.clearLog();
    context_.info(QStringLiteral("Port komunikacyjny"),
                  port_.name() + QStringLiteral(" @") + QString::number(kBaudRate) + QStringLiteral(" bps"));
    runSteps();
    if (unexpected_)
        return;
    endAttempt();
}

void CommSession::runSteps()
{
    if (context_.action == LinkAction::ModemMode) {
        // One attempt only: a retry would reset a module that may be halfway through an SMS.
        attemptsLeft_ = 0;
        // ModemMode first tries to resume an existing modem session; when that yields a result, no
        // reset or identification takes place.
        if (const std::optional<OperationResult> resumed = resumeModemSession(context_)) {
            apply(*resumed);
            return;
        }
    }
    const QString title = linkActionTitle(context_.action);
    if (!title.isEmpty())
        context_.info(QStringLiteral("Akcja"), title);
    // Each of these steps logs its own error and stops the session when it fails.
    if (!openPort() || !resetIntoLoader() || !identify())
        return;
    logIdentification();
    if (!isSupportedPlatform(context_.device.platformCode)) {
        context_.error(QStringLiteral("Ten Kavdex nie obsluguje tej platformy sprzętowej - skontaktuj się z Orvel"));
        // An unsupported platform ends only this attempt, so the loop tries again while attempts
        // remain.
        stopHere();
        return;
    }

    const LinkActionRow &row = linkActionRow(context_.action);
    const LinkOperations &operations = row.operations;
    // InLoader operations run while the module is still in its loader. Once the firmware has been
    // uploaded or the attempt has stopped, nothing further runs.
    if (operations.stage == OperationStage::InLoader)
        apply(perform(operations.run));
    if (context_.firmwareUploaded || context_.stop)
        return;

    // A module without firmware can serve only an InLoader action; any other action ends the
    // session here.
    if (context_.device.firmwarePresent == kFlagYes) {
        leaveLoader();
    } else if (operations.stage != OperationStage::InLoader) {
        context_.error(QStringLiteral("Urządzenie nie ma wgranego firmwaru"));
        context_.error(QStringLiteral("Jedyna dostępna akcja to wgranie firmwaru"));
        context_.error(QStringLiteral("Możesz go pobrać ze strony ") + QString::fromLatin1(kMakerWebAddress));
        stopSession();
    }
    if (context_.stop)
        return;

    askPassword();
    if (context_.stop)
        return;
    restartIntoFirmware();
    if (context_.stop)
        return;
    // configurationPresent comes from the identification; actions whose row needs a configuration
    // cannot go on without it.
    if (row.needsConfiguration && context_.device.configurationPresent != kFlagYes) {
        context_.error(
            QStringLiteral("Urządzenie nie posiada konfiguracji, aby je odczytywać musi być najpierw zaprogramowane"));
        stopSession();
        return;
    }
    // Modem operations run here and skip runOperation's choice by protocol.
    if (operations.stage == OperationStage::Modem) {
        apply(perform(operations.run));
        return;
    }
    runOperation();
}

bool CommSession::openPort()
{
    // The port stays open from one attempt to the next, so only the first attempt opens it; every
    // attempt purges what is pending.
    if (!port_.isOpen()) {
        QString reason;
        if (!port_.open(&reason)) {
            context_.error(QStringLiteral("Nie można otworzyć portu: ") + port_.name());
            if (!reason.isEmpty())
                context_.log.addLine(reason);
            stopSession();
            return false;
        }
        if (link_.debugEcho() && !port_.latencyText().isEmpty())
            context_.info(QStringLiteral("Opóźnienie portu"), port_.latencyText());
    }
    link_.purge();
    return true;
}

bool CommSession::resetIntoLoader()
{
    link_.clearReceived();
    link_.pulseReset();
    if (link_.waitFor(kStx, kDefaultWaitTicks))
        return true;
    for (const char *line : kNoStxLines)
        context_.error(QString::fromUtf8(line));
    stopSession();
    return false;
}

void CommSession::askPassword()
{
    // The password is asked for only when the module reports one set and the action's row asks for
    // it. Otherwise context_.password keeps the default set in runAttempt.
    if (context_.device.passwordSet != kFlagYes || !linkActionRow(context_.action).asksPassword)
        return;
    context_.info(QStringLiteral("INFO"), QStringLiteral("Wprowadź hasło"));
    QString failure;
    const std::optional<QString> typed = passwords_.askPassword(&failure);
    if (!typed) {
        context_.error(failure);
        stopSession();
        return;
    }
    // The text is converted to CP1250, cut to kDevicePasswordSize bytes and padded with NUL bytes
    // to exactly that size.
    QByteArray password = toCp1250(*typed).left(kDevicePasswordSize);
    password.resize(kDevicePasswordSize, '\0');
    context_.password = password;
}

void CommSession::restartIntoFirmware()
{
    context_.info(QStringLiteral("INFO"), QStringLiteral("Restart transmisji"));
    link_.clearReceived();
    link_.pulseReset();
    link_.waitFor(kStx, kDefaultWaitTicks);
    context_.info(QStringLiteral("INFO"), QStringLiteral("STX received (booloader)"));
    // Sends kLeaveLoader and waits for ETX. The three bytes that follow ETX are read and dropped;
    // a missing ETX ends only this attempt.
    link_.ComWriteStr(QByteArrayView(&kLeaveLoader, 1));
    if (link_.waitFor(kEtx, kDefaultWaitTicks)) {
        for (int i = 0; i < 3; ++i)
            (void)link_.readCom();
        context_.info(QStringLiteral("INFO"), QStringLiteral("ETX received (bootloader)"));
    } else {
        context_.error(QStringLiteral("Brak sygnalizacji wyjścia z bootloadera"));
        stopHere();
    }
    link_.purge();
}

void CommSession::runOperation()
{
    const LinkOperations &operations = linkActionRow(context_.action).operations;
    const auto run = [this](LinkOperation operation) { return perform(operation); };
    OperationResult result = OperationResult::Done;
    switch (operations.stage) {
    case OperationStage::ByProtocol:
        // ByProtocol chooses by the firmware protocol reported at identification. Framed firmware
        // logs in first when the row says so, semicolon-list firmware takes the byte-stream
        // operation, and any other protocol fails.
        if (context_.device.firmwareProtocol == kLoaderFramed) {
            if (operations.logsIn)
                result = logIn(context_);
            if (result == OperationResult::Done)
                result = run(operations.framed);
        } else if (context_.device.firmwareProtocol == kLoaderSemicolonList) {
            result = run(operations.byteStream);
        } else {
            context_.error(QStringLiteral("Nieznany protokól transmisji - skontaktuj się z producentem."));
            result = OperationResult::Failed;
        }
        break;
    case OperationStage::ByteStream:
        result = run(operations.byteStream);
        break;
    case OperationStage::None:
    case OperationStage::InLoader:
    case OperationStage::Modem:
        break;
    }
    // Once the module has left its loader every failure is final.
    if (result != OperationResult::Done)
        stopSession();
}

OperationResult CommSession::perform(LinkOperation operation)
{
    // An empty LinkOperation marks an operation this row does not provide; it counts as a failure
    // and ends the session.
    if (!operation) {
        context_.error(QStringLiteral("Ta operacja nie jest dostępna w tej wersji programu"));
        return OperationResult::Failed;
    }
    return operation(context_);
}

void CommSession::apply(OperationResult result)
{
    // Failed ends the session, while Retry ends only this attempt so that the loop runs another.
    if (result == OperationResult::Failed)
        stopSession();
    else if (result == OperationResult::Retry)
        stopHere();
    else
        attemptsLeft_ = 0;  // an upload that ran to its end is not repeated
}

void CommSession::endAttempt()
{
    // When the port never opened there is no pause and no reset.
    if (!port_.isOpen())
        return;
    clock_.sleepMs(kEndOfAttemptPauseMs);
    // ModemMode leaves the module running without the exit reset, and finish keeps its port open.
    if (context_.action == LinkAction::ModemMode)
        return;
    link_.pulseReset();
    context_.info(QStringLiteral("INFO"), QStringLiteral("Reset on exit"));
}

void CommSession::finish(qint64 startMs)
{
    // The identification is kept for the window even when the session's result is 0.
    memory_.device = context_.device;
    if (context_.action != LinkAction::ModemMode)
        port_.close();
    context_.log.addLine(QString());
    context_.info(QStringLiteral("Czas wykonania"), secondsText(clock_.nowMs() - startMs) + QLatin1Char('s'));
    view_.setProgress(1, 1);
    qCDebug(lcLink) << "session ended with result" << (context_.stop ? 0 : 1) << "after" << attemptsMade_ << "attempts";
    view_.sessionFinished({.result = context_.stop ? 0 : 1, .completed = true});
}

}  // namespace kavdex
