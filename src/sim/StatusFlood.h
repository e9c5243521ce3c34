#pragma once

#include "link/Port.h"
#include "sim/StatusScript.h"

#include <deque>
#include <random>

namespace kavdex {

// The virtual module's status output with no pause between lines: the bytes arrive at the
// line's full rate on the clock, and every wait for data ends after a random latency, as a
// USB adapter's does, so that the reads cut lines at any byte. What was sent stays
// listed until the reader takes it, to be compared with what the monitor made of it.
class StatusFloodPort final : public Port {
public:
    // 8N1: ten bits on the wire per byte.
    static constexpr int kBytesPerSecond = kBaudRate / 10;
    static constexpr int kMaxLatencyMs = 100;

    StatusFloodPort(bool qeb, TickClock &clock, quint32 seed);

    [[nodiscard]] QString name() const override { return QString::fromLatin1(kVirtualPortName); }
    [[nodiscard]] bool open(QString *error) override;
    void close() override { open_ = false; }
    [[nodiscard]] bool isOpen() const override { return open_; }

    // Commands go unanswered: the flood has no room for answers.
    [[nodiscard]] bool write(QByteArrayView bytes) override;
    [[nodiscard]] QByteArray read(qsizetype maxBytes) override;
    bool waitForReadyRead(int limitMs) override;

    void purge() override {}
    bool setRts(bool /*on*/) override { return open_; }
    bool setDtr(bool /*on*/) override { return open_; }

    [[nodiscard]] qint64 bytesSent() const { return delivered_; }
    // Lines whose CR has been read.
    [[nodiscard]] qint64 linesSent() const { return linesSent_; }
    // Reads that ended inside a line.
    [[nodiscard]] qint64 midLineReads() const { return midLineReads_; }
    // The oldest line not yet taken, without its CR LF; empty when none is left.
    [[nodiscard]] QByteArray takeSentLine();

private:
    [[nodiscard]] qint64 arrivedBytes() const;

    StatusScript script_;
    TickClock &clock_;
    std::minstd_rand random_;
    bool open_ = false;
    qint64 openedMs_ = 0;
    qint64 delivered_ = 0;
    qint64 linesSent_ = 0;
    qint64 midLineReads_ = 0;
    QByteArray pending_;
    std::deque<QByteArray> sentLines_;
};

}  // namespace kavdex
