#include "link/TransferRate.h"

namespace kavdex {

QString TransferRate::text(qint64 bytesDone, qint64 bytesTotal, qint64 nowMs)
{
    if (bytesTotal <= 0 || bytesDone < 0)
        return {};
    // The rate counts from the transfer's first report, not from the session's identification.
    if (firstBytes_ < 0 || bytesDone < firstBytes_) {
        firstBytes_ = bytesDone;
        firstMs_ = nowMs;
        return {};
    }
    const qint64 elapsedMs = nowMs - firstMs_;
    const qint64 moved = bytesDone - firstBytes_;
    if (elapsedMs <= 0 || moved <= 0)
        return {};
    const qint64 rate = moved * 1000 / elapsedMs;
    const qint64 leftSeconds = rate > 0 ? (bytesTotal - bytesDone + rate - 1) / rate : 0;
    return QStringLiteral("%1 B/s, pozostało %2 s").arg(rate).arg(leftSeconds);
}

}  // namespace kavdex
