#pragma once

#include "link/Port.h"
#include "link/SerialLatency.h"

#include <QSerialPort>

namespace kavdex {

// A real serial port. Create, use and destroy it on one thread that Qt runs (the main
// thread or a QThread, whose notifiers it sets up); it needs no running event loop,
// since every call polls the device itself.
class SerialPort final : public Port {
public:
    SerialPort(const QString &name, TickClock &clock);
    ~SerialPort() override;

    [[nodiscard]] QString name() const override { return name_; }
    [[nodiscard]] bool open(QString *error) override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return serial_.isOpen(); }

    [[nodiscard]] bool write(QByteArrayView bytes) override;
    [[nodiscard]] QByteArray read(qsizetype maxBytes) override;
    bool waitForReadyRead(int limitMs) override;

    void purge() override;
    bool setRts(bool on) override;
    bool setDtr(bool on) override;
    [[nodiscard]] bool lineLost() const override { return lineLost_; }
    [[nodiscard]] QString latencyText() const override { return latency_.inForce; }

private:
    [[nodiscard]] bool flushWithin(qint64 deadlineMs);
    [[nodiscard]] bool drainWithin(qint64 deadlineMs);
    [[nodiscard]] QString openFailure() const;
    // Qt reports a poll that found nothing as an error; it is not one here.
    void forgetTimeout();
    void noteLostDevice();

    QString name_;
    TickClock &clock_;
    QSerialPort serial_;
    // The limit that the last write was given; a purge waits for its bytes as long.
    qint64 lastWriteDeadlineMs_ = 0;
    // What the driver was asked for on open; put back on close.
    LatencySetting latency_;
    // The device went away under the open port; until it is closed.
    bool lineLost_ = false;
};

}  // namespace kavdex
