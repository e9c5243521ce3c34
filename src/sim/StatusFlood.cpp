/*
 * Plays a StatusScript as one unbroken stream and ignores the script's own times, so the clock
 * alone decides how many bytes have arrived. A read pulls whole lines from the script into
 * pending_ only as far as it needs them, hands out the bytes that have arrived, and keeps each
 * generated line without its CR LF until takeSentLine takes it.
 */
#include "sim/StatusFlood.h"

#include "base/TickClock.h"

namespace kavdex {

StatusFloodPort::StatusFloodPort(bool qeb, TickClock &clock, quint32 seed)
    : script_(qeb, StatusFault::None), clock_(clock), random_(seed)
{
}

bool StatusFloodPort::open(QString * /*error*/)
{
    if (!open_) {
        open_ = true;
        openedMs_ = clock_.nowMs();
        delivered_ = 0;
    }
    return true;
}

bool StatusFloodPort::write(QByteArrayView /*bytes*/)
{
    return open_;
}

qint64 StatusFloodPort::arrivedBytes() const
{
    // This counts the bytes the line has carried since open, less those already read. For example,
    // 250 ms after open a quarter of kBytesPerSecond has arrived, minus delivered_.
    return (clock_.nowMs() - openedMs_) * kBytesPerSecond / 1000 - delivered_;
}

QByteArray StatusFloodPort::read(qsizetype maxBytes)
{
    if (!open_)
        return {};
    const qsizetype count = qMin<qint64>(maxBytes, arrivedBytes());
    if (count <= 0)
        return {};
    // Lines are generated only as far as this read needs, so pending_ never holds more than one
    // line beyond the bytes handed out.
    while (pending_.size() < count) {
        const QByteArray line = script_.takeNext();
        sentLines_.push_back(line.chopped(2));
        pending_ += line;
    }
    QByteArray bytes = pending_.left(count);
    pending_.remove(0, count);
    delivered_ += count;
    // Each CR in the bytes handed out completes one line.
    linesSent_ += bytes.count('\r');
    if (!bytes.endsWith('\n'))
        ++midLineReads_;
    return bytes;
}

bool StatusFloodPort::waitForReadyRead(int limitMs)
{
    if (!open_)
        return false;
    if (arrivedBytes() > 0)
        return true;
    std::uniform_int_distribution<int> latency(1, kMaxLatencyMs);
    // The clock moves on by a random 1 to kMaxLatencyMs, capped at the limit, so the next read
    // lands at an unpredictable byte.
    clock_.sleepMs(qMin(limitMs, latency(random_)));
    return arrivedBytes() > 0;
}

QByteArray StatusFloodPort::takeSentLine()
{
    if (sentLines_.empty())
        return {};
    QByteArray line = std::move(sentLines_.front());
    sentLines_.pop_front();
    return line;
}

}  // namespace kavdex
