/*
 * Bridges a pseudo-terminal to the virtual module. open attaches the module and creates a raw
 * 115200-baud terminal. Each step polls the master side for the program's bytes, feeds them to the
 * module with the clock's time, then writes whatever answers are due. The poll wait is cut short
 * at the module's next scheduled output so that delayed answers leave on time. When the module
 * reports a hang-up, both ends are closed and a fresh terminal is opened.
 */
#include "sim/PtyServer.h"

#include "base/TickClock.h"
#include "sim/VirtualModule.h"

#include <algorithm>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace kavdex {

namespace {

// Longest pause between two looks at the stop flag.
constexpr int kServeStepMs = 100;
constexpr qsizetype kChunk = 4096;

}  // namespace

PtyServer::PtyServer(VirtualModule &module, TickClock &clock) : module_(module), clock_(clock) {}

PtyServer::~PtyServer()
{
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    if (attached_)
        module_.detach();
}

bool PtyServer::open(QString *error)
{
    const auto fail = [error](const QString &what) {
        if (error != nullptr)
            *error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };
    // Already open: a second call neither attaches the module again nor creates another terminal.
    if (master_ >= 0)
        return true;
    // attached_ records a successful attach, so the destructor and hangUp detach only what this
    // server attached.
    if (!module_.attach()) {
        if (error != nullptr)
            *error = QStringLiteral("Moduł wirtualny jest już używany");
        return false;
    }
    attached_ = true;
    char name[256] = {};
    termios raw{};
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B115200);
    ::cfsetospeed(&raw, B115200);
    if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0)
        return fail(QStringLiteral("Nie można utworzyć pseudoterminala"));
    path_ = QString::fromLocal8Bit(name);
    return true;
}

void PtyServer::serve(const std::atomic<bool> &stop)
{
    while (!stop.load())
        step(kServeStepMs);
}

void PtyServer::step(int maxWaitMs)
{
    if (master_ < 0)
        return;
    qint64 waitMs = maxWaitMs;
    // Example: with output due at 1250, the time 1200 and maxWaitMs 100, the wait is 50 ms; a due
    // time already past gives 0.
    if (const auto next = module_.nextOutputMs())
        waitMs = std::clamp<qint64>(*next - clock_.nowMs(), 0, maxWaitMs);
    pollfd fd{master_, POLLIN, 0};
    const int ready = ::poll(&fd, 1, static_cast<int>(waitMs));
    if (ready > 0 && (fd.revents & POLLIN) != 0) {
        char buffer[kChunk];
        const auto got = ::read(master_, buffer, sizeof buffer);
        if (got > 0)
            module_.feed(QByteArrayView(buffer, got), clock_.nowMs());
    } else if (ready > 0) {
        // Hang-up without data: nothing to read until a program opens the port again.
        clock_.sleepMs(maxWaitMs);
    }
    sendDue();
    if (module_.lineHungUp())
        hangUp();
}

void PtyServer::hangUp()
{
    // Closing both ends fails every later read and write of the program that holds the terminal.
    ::close(master_);
    ::close(slave_);
    master_ = -1;
    slave_ = -1;
    module_.detach();
    attached_ = false;
    QString error;
    // If reopening fails the path is emptied, and master_ stays -1, so later steps return at once.
    if (!open(&error))
        path_.clear();
}

void PtyServer::sendDue()
{
    QByteArray due = module_.takeOutput(clock_.nowMs(), kChunk);
    while (!due.isEmpty()) {
        const auto sent = ::write(master_, due.constData(), static_cast<size_t>(due.size()));
        if (sent < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return;
        }
        // A partial write drops only the bytes it sent and loops for the rest; any error other
        // than EINTR or EAGAIN abandons what is left.
        due.remove(0, sent);
    }
}

}  // namespace kavdex
