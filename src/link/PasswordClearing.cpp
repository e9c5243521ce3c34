/*
 * Clears the device password, in two variants for the two protocols. The framed one writes an
 * empty frame and pauses first. It then sends the clear-password request with the default password
 * and token 0, and needs a decoded answer accepted for that token; progress is shown in two steps.
 * The byte-stream one sends a single command byte and needs only an acknowledgement byte back.
 */
#include "link/PasswordClearing.h"

#include "base/TickClock.h"
#include "link/LinkPrimitives.h"
#include "link/SessionContext.h"
#include "link/SessionView.h"

namespace kavdex {
namespace {

// The clear request uses this fixed token and not the session's tokenCounter, and the answer is
// checked against the same value.
constexpr quint8 kClearToken = 0;
constexpr int kAfterEmptyFrameMs = 50;

}  // namespace

OperationResult clearPasswordFramed(SessionContext &context)
{
    LinkPrimitives &link = context.link;
    // The empty frame and the 50 ms pause come before the purge, which then discards whatever
    // arrived in answer to it.
    link.ComWriteStr(kEmptyFrame);
    link.clock().sleepMs(kAfterEmptyFrameMs);
    context.view.setProgress(0, 2);
    // The user typed no password for this action: the module is cleared with the default one.
    const QByteArray password(kDefaultDevicePassword, kDevicePasswordSize);
    link.purge();
    context.sendRequest(Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, kClearToken, kPtl1ClearPassword,
                                           kPtl1ClearPasswordParameter, 0, kDevicePasswordSize, password));
    context.view.setProgress(1, 2);
    link.clearReceived();
    if (!link.waitFor(kFrameEnd, kDefaultWaitTicks)) {
        context.error(QStringLiteral("Brak potwierdzenia skasowania hasła"));
        return OperationResult::Failed;
    }
    context.decodeReceived();
    if (!context.decoder.accept(kClearToken)) {
        context.error(QStringLiteral("Błąd kasowania hasła z urządzenia"));
        return OperationResult::Failed;
    }
    context.view.setProgress(2, 2);
    context.info(QStringLiteral("INFO"), QStringLiteral("Urządzenie zostało wyczyszczone z hasła i danych"));
    return OperationResult::Done;
}

OperationResult clearPasswordByteStream(SessionContext &context)
{
    LinkPrimitives &link = context.link;
    const char command = static_cast<char>(kByteStreamClearPassword);
    link.ComWriteStr(QByteArrayView(&command, 1));
    link.clearReceived();
    if (!link.waitFor(kAck, kDefaultWaitTicks)) {
        context.error(QStringLiteral("Błąd kasowania hasła z urządzenia!!!"));
        return OperationResult::Failed;
    }
    context.info(QStringLiteral("INFO"), QStringLiteral("Hasło zostało skasowane..."));
    return OperationResult::Done;
}

}  // namespace kavdex
