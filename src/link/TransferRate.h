#pragma once

#include <QString>
#include <QtGlobal>

namespace kavdex {

// The byte rate and the time left of a running transfer, shown beside the progress bar.
class TransferRate {
public:
    // A new session: the rate starts again from its first report.
    void reset() { firstBytes_ = -1; }
    // "12345 B/s, pozostało 42 s"; empty until there is something to measure.
    [[nodiscard]] QString text(qint64 bytesDone, qint64 bytesTotal, qint64 nowMs);

private:
    qint64 firstBytes_ = -1;  // bytes already counted when the rate began
    qint64 firstMs_ = 0;
};

}  // namespace kavdex
