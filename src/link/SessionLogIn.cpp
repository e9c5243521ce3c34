/*
 * Logs into the module with the device password over the framed protocol. It sends an empty frame,
 * then a log-in request with token 0, waits for the frame end and decodes the answer. The result
 * is Done when the decoder accepts token 0. A wrong password gives Done only when the action's
 * table row lets it go on, and every other outcome is Failed.
 */
#include "link/SessionLogIn.h"

#include "base/TickClock.h"
#include "link/LinkActionTable.h"
#include "link/LinkPrimitives.h"
#include "link/Ptl1Protocol.h"
#include "link/SessionContext.h"

namespace kavdex {
namespace {

constexpr quint8 kLogInToken = 0;
constexpr int kAfterEmptyFrameMs = 50;

}  // namespace

OperationResult logIn(SessionContext &context)
{
    LinkPrimitives &link = context.link;
    // An empty frame first, so that the module drops whatever it had begun to receive.
    link.ComWriteStr(kEmptyFrame);
    link.clock().sleepMs(kAfterEmptyFrameMs);
    context.sendRequest(Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, kLogInToken, kPtl1LogIn,
                                           kPtl1LogInParameter, 0, kDevicePasswordSize, context.password));
    // Emptied before the wait, so the frame-end wait and the decode see the answer to this
    // request.
    link.clearReceived();
    if (!link.waitFor(kFrameEnd, kDefaultWaitTicks)) {
        context.error(QStringLiteral("Brak potwierdzenia logowania do urządzenia"));
        return OperationResult::Failed;
    }
    context.decodeReceived();
    // Acceptance is checked against the request's token, 0.
    if (context.decoder.accept(kLogInToken)) {
        context.info(QStringLiteral("INFO"), QStringLiteral("Hasło poprawne"));
        return OperationResult::Done;
    }
    // A wrong password is recognised only in a cleanly decoded answer whose status is that byte; a
    // decode error falls through to the transmission message.
    if (context.decoder.state().error == Ptl1Error::None
        && context.decoder.state().status == statusByte(Ptl1Status::WrongPassword)) {
        context.error(QStringLiteral("Złe hasło"));
        return linkActionRow(context.action).goesOnAfterWrongPassword ? OperationResult::Done : OperationResult::Failed;
    }
    context.error(QStringLiteral("Problem z transmisją, spróbuj jeszcze raz"));
    return OperationResult::Failed;
}

}  // namespace kavdex
