#pragma once

#include <QByteArray>

#include <optional>

namespace kavdex {

// What the TIP-RING test firmware sends: the line sampled as one bit at 22050 samples a
// second, eight samples to a byte, earliest sample in the most significant bit. The virtual
// line carries a 1 kHz square wave. Each byte is due once its last sample has been taken.
class LineTestSignal {
public:
    static constexpr qint64 kSampleRate = 22050;
    static constexpr qint64 kToneHz = 1000;
    static constexpr qint64 kSamplesPerByte = 8;

    void start(qint64 nowMs);
    void stop() { running_ = false; }
    [[nodiscard]] bool running() const { return running_; }

    // Bytes due by nowMs that were not taken yet.
    [[nodiscard]] qint64 available(qint64 nowMs) const;
    [[nodiscard]] QByteArray take(qint64 nowMs, qsizetype maxBytes);
    // Drops the bytes due by nowMs (the PC side's purge).
    void discard(qint64 nowMs);
    [[nodiscard]] std::optional<qint64> nextDueMs() const;

    // The byte at a position of the stream.
    [[nodiscard]] static char byteAt(qint64 index);

private:
    [[nodiscard]] qint64 dueBy(qint64 nowMs) const;

    bool running_ = false;
    qint64 startMs_ = 0;
    qint64 taken_ = 0;
};

}  // namespace kavdex
