/*
 * Wraps another Port and forwards every call to it, including lineLost and latencyText. A test
 * double derives from it and overrides only what it needs, and can still reach the wrapped port
 * through the protected inner_.
 */
#pragma once

#include "link/Port.h"

namespace kavdex::test {

// Passes every call on to another port; a test overrides only the calls it plays with.
class ForwardingPort : public Port {
public:
    explicit ForwardingPort(Port &inner) : inner_(inner) {}

    [[nodiscard]] QString name() const override { return inner_.name(); }
    [[nodiscard]] bool open(QString *error) override { return inner_.open(error); }
    void close() override { inner_.close(); }
    [[nodiscard]] bool isOpen() const override { return inner_.isOpen(); }
    [[nodiscard]] bool write(QByteArrayView bytes) override { return inner_.write(bytes); }
    [[nodiscard]] QByteArray read(qsizetype maxBytes) override { return inner_.read(maxBytes); }
    bool waitForReadyRead(int limitMs) override { return inner_.waitForReadyRead(limitMs); }
    void purge() override { inner_.purge(); }
    bool setRts(bool on) override { return inner_.setRts(on); }
    bool setDtr(bool on) override { return inner_.setDtr(on); }
    [[nodiscard]] bool lineLost() const override { return inner_.lineLost(); }
    [[nodiscard]] QString latencyText() const override { return inner_.latencyText(); }

protected:
    // Not owned; the wrapped port must outlive the wrapper.
    Port &inner_;
};

}  // namespace kavdex::test
