#include "link/SessionContext.h"

#include "link/LinkPrimitives.h"
#include "link/Ptl1Reports.h"

namespace kavdex {

ErrorLineContext SessionContext::errorContext() const
{
    return ptl1ErrorContext(decoder.state(), requestToken, link.received());
}

void SessionContext::stoppedByUser()
{
    ErrorLineContext context = errorContext();
    if (!link.debugEcho())
        context.received.clear();
    log.DisplayError(QString::fromUtf8(kStoppedByUserText), context);
}

void SessionContext::sendRequest(QByteArrayView frameWithoutCrc)
{
    if (frameWithoutCrc.size() > 3)
        requestToken = static_cast<quint8>(frameWithoutCrc[3]);
    link.ComWriteStr(Ptl1Frame::encode(frameWithoutCrc));
}

void SessionContext::decodeReceived(bool forceLetterHex)
{
    // Whatever came before the answer's start mark (a stray byte after a reset) is not part of it.
    const QByteArray &received = link.received();
    const qsizetype start = received.lastIndexOf('<');
    decoder.decode(QByteArrayView(received).sliced(start < 0 ? 0 : start), forceLetterHex);
}

}  // namespace kavdex
