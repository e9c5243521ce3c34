#include "sim/LineTestSignal.h"

#include <algorithm>

namespace kavdex {

namespace {

// A sample lies in the high half of its tone period when the count of half periods before it is even.
bool sampleHigh(qint64 sample)
{
    return (sample * 2 * LineTestSignal::kToneHz / LineTestSignal::kSampleRate) % 2 == 0;
}

constexpr qint64 kMsPerSecond = 1000;

}  // namespace

void LineTestSignal::start(qint64 nowMs)
{
    running_ = true;
    startMs_ = nowMs;
    taken_ = 0;
}

qint64 LineTestSignal::dueBy(qint64 nowMs) const
{
    if (!running_ || nowMs <= startMs_)
        return 0;
    return (nowMs - startMs_) * kSampleRate / (kSamplesPerByte * kMsPerSecond);
}

qint64 LineTestSignal::available(qint64 nowMs) const
{
    return std::max<qint64>(0, dueBy(nowMs) - taken_);
}

QByteArray LineTestSignal::take(qint64 nowMs, qsizetype maxBytes)
{
    const qint64 count = std::min<qint64>(available(nowMs), maxBytes);
    QByteArray bytes;
    bytes.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        bytes.append(byteAt(taken_ + i));
    taken_ += count;
    return bytes;
}

void LineTestSignal::discard(qint64 nowMs)
{
    taken_ = std::max(taken_, dueBy(nowMs));
}

std::optional<qint64> LineTestSignal::nextDueMs() const
{
    if (!running_)
        return std::nullopt;
    // The first millisecond by which byte number taken_ has all its samples.
    const qint64 samples = (taken_ + 1) * kSamplesPerByte;
    return startMs_ + (samples * kMsPerSecond + kSampleRate - 1) / kSampleRate;
}

char LineTestSignal::byteAt(qint64 index)
{
    int byte = 0;
    for (qint64 sample = index * kSamplesPerByte; sample < (index + 1) * kSamplesPerByte; ++sample)
        byte = (byte << 1) | (sampleHigh(sample) ? 1 : 0);
    return static_cast<char>(byte);
}

}  // namespace kavdex
