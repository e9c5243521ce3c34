#pragma once

#include "link/Port.h"

#include <memory>

namespace kavdex {

class VirtualModule;

// The in-process line to a virtual module. Waiting lets the port's clock run, so a
// manual clock makes a whole session run without wall-clock time.
class SimPort final : public Port {
public:
    SimPort(std::shared_ptr<VirtualModule> module, TickClock &clock,
            QString name = QString::fromLatin1(kVirtualPortName));
    ~SimPort() override;

    [[nodiscard]] QString name() const override { return name_; }
    [[nodiscard]] bool open(QString *error) override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return open_; }

    [[nodiscard]] bool write(QByteArrayView bytes) override;
    [[nodiscard]] QByteArray read(qsizetype maxBytes) override;
    bool waitForReadyRead(int limitMs) override;

    void purge() override;
    bool setRts(bool on) override;
    bool setDtr(bool on) override;
    [[nodiscard]] bool lineLost() const override;

private:
    std::shared_ptr<VirtualModule> module_;
    TickClock &clock_;
    QString name_;
    bool open_ = false;
};

}  // namespace kavdex
