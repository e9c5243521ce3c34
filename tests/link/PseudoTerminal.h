#pragma once

#include <QByteArray>
#include <QString>

#include <pty.h>
#include <poll.h>
#include <unistd.h>

namespace kavdex::test {

// A pseudo-terminal pair: the program opens slavePath() as its serial port, the test
// plays the module on the master side.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) == 0)
            path_ = QString::fromLocal8Bit(name);
    }
    ~PseudoTerminal()
    {
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    [[nodiscard]] bool ok() const { return !path_.isEmpty(); }
    [[nodiscard]] const QString &slavePath() const { return path_; }

    void send(const QByteArray &bytes) const
    {
        [[maybe_unused]] const auto sent = ::write(master_, bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    // What the program wrote, collected until count bytes came or limitMs passed.
    [[nodiscard]] QByteArray receive(qsizetype count, int limitMs) const
    {
        QByteArray out;
        pollfd fd{master_, POLLIN, 0};
        while (out.size() < count && ::poll(&fd, 1, limitMs) > 0) {
            char buffer[256];
            const auto got = ::read(master_, buffer, sizeof buffer);
            if (got <= 0)
                break;
            out.append(buffer, got);
        }
        return out;
    }

    // The module's side goes away, as when a pseudo-terminal's owner ends or an adapter is pulled.
    void hangUp()
    {
        ::close(master_);
        ::close(slave_);
        master_ = -1;
        slave_ = -1;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

}  // namespace kavdex::test
