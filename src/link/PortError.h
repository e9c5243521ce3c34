#pragma once

#include <QString>

#include <stdexcept>

namespace kavdex {

// A serial line that stopped working in the middle of a session (a failed write, an
// unplugged adapter). The session catches it and ends with its unexpected-error line.
class PortError : public std::runtime_error {
public:
    explicit PortError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    [[nodiscard]] const QString &message() const { return message_; }

private:
    QString message_;
};

}  // namespace kavdex
