#include "link/SerialPort.h"

#include "base/TickClock.h"
#include "link/OpenFailure.h"
#include "link/PortHolder.h"

#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kavdex {

namespace {

constexpr qint64 kWriteMsPerByte = 100;
constexpr qint64 kWriteMsPerCall = 1000;
// How often a purge looks whether the driver has sent everything.
constexpr qint64 kDrainPollMs = 2;

// The device file behind a port name: "ttyUSB0" is /dev/ttyUSB0, a path stays as it is.
QString deviceOf(const QString &name)
{
#ifdef Q_OS_UNIX
    return name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
#else
    return name;
#endif
}

#ifdef Q_OS_UNIX
QString groupOf(const QString &device)
{
    struct stat info {};
    if (::stat(QFile::encodeName(device).constData(), &info) != 0)
        return {};
    if (const group *owner = ::getgrgid(info.st_gid))
        return QString::fromLocal8Bit(owner->gr_name);
    return QString::number(info.st_gid);
}

bool mayReadAndWrite(const QString &device)
{
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
}
#endif

}  // namespace

SerialPort::SerialPort(const QString &name, TickClock &clock) : name_(name), clock_(clock)
{
    serial_.setPortName(name);
}

SerialPort::~SerialPort()
{
    close();
}

bool SerialPort::open(QString *error)
{
    if (serial_.isOpen())
        return true;
    serial_.setPortName(name_);
    serial_.setBaudRate(kBaudRate);
    serial_.setDataBits(QSerialPort::Data8);
    serial_.setParity(QSerialPort::NoParity);
    serial_.setStopBits(QSerialPort::OneStop);
    serial_.setFlowControl(QSerialPort::NoFlowControl);
    if (!serial_.open(QIODevice::ReadWrite)) {
        if (error != nullptr)
            *error = openFailure();
        serial_.clearError();
        return false;
    }
    // Both lines idle: RTS is driven only by the reset pulse. A pseudo-terminal has
    // neither line, which is no reason to refuse it.
    setDtr(false);
    setRts(false);
    serial_.clear(QSerialPort::AllDirections);
    serial_.clearError();
    lineLost_ = false;
#ifdef Q_OS_UNIX
    latency_ = requestLowLatency(static_cast<int>(serial_.handle()), deviceOf(name_));
#endif
    lastWriteDeadlineMs_ = clock_.nowMs();
    return true;
}

QString SerialPort::openFailure() const
{
    OpenFailureDetails details;
    details.portName = name_;
    details.device = deviceOf(name_);
    details.systemText = serial_.errorString();
    switch (serial_.error()) {
    case QSerialPort::DeviceNotFoundError:
        details.kind = OpenFailure::NotFound;
        break;
    case QSerialPort::PermissionError:
#ifdef Q_OS_UNIX
        if (!QFileInfo::exists(details.device)) {
            details.kind = OpenFailure::NotFound;
        } else if (!mayReadAndWrite(details.device)) {
            details.kind = OpenFailure::PermissionDenied;
            details.group = groupOf(details.device);
        } else {
            // Readable and writable, yet refused: another program holds the lock or
            // the exclusive use of the line.
            details.kind = OpenFailure::InUse;
        }
#else
        details.kind = OpenFailure::InUse;
#endif
        break;
    case QSerialPort::ResourceError:
        details.kind = QFileInfo::exists(details.device) ? OpenFailure::InUse : OpenFailure::NotFound;
        break;
    default:
        details.kind = OpenFailure::Other;
        break;
    }
    QString message = openFailureMessage(details);
#ifdef Q_OS_LINUX
    if (details.kind == OpenFailure::InUse) {
        if (const QString holder = portHolder(details.device); !holder.isEmpty())
            message += QLatin1Char(' ') + heldByText(holder);
    }
#endif
    return message;
}

void SerialPort::close()
{
    if (serial_.isOpen()) {
#ifdef Q_OS_UNIX
        restoreLatency(static_cast<int>(serial_.handle()), latency_);
#endif
        latency_ = {};
        serial_.close();
    }
    serial_.clearError();
    lineLost_ = false;
}

bool SerialPort::flushWithin(qint64 deadlineMs)
{
    while (serial_.bytesToWrite() > 0) {
        const qint64 remaining = deadlineMs - clock_.nowMs();
        if (remaining <= 0)
            return false;
        if (!serial_.waitForBytesWritten(static_cast<int>(remaining))) {
            if (serial_.error() != QSerialPort::TimeoutError && serial_.error() != QSerialPort::NoError)
                return false;
            forgetTimeout();
        }
    }
    return true;
}

bool SerialPort::write(QByteArrayView bytes)
{
    if (!serial_.isOpen())
        return false;
    const qint64 deadline = clock_.nowMs() + kWriteMsPerByte * bytes.size() + kWriteMsPerCall;
    lastWriteDeadlineMs_ = std::max(lastWriteDeadlineMs_, deadline);
    if (bytes.isEmpty())
        return true;
    if (serial_.write(bytes.data(), bytes.size()) != bytes.size())
        return false;
    return flushWithin(deadline);
}

void SerialPort::noteLostDevice()
{
    // A pseudo-terminal whose other side closed, or an adapter pulled out, fails every read so.
    if (serial_.error() == QSerialPort::ResourceError || serial_.error() == QSerialPort::ReadError)
        lineLost_ = true;
}

void SerialPort::forgetTimeout()
{
    if (serial_.error() == QSerialPort::TimeoutError)
        serial_.clearError();
}

QByteArray SerialPort::read(qsizetype maxBytes)
{
    if (!serial_.isOpen() || maxBytes <= 0)
        return {};
    if (serial_.bytesAvailable() == 0) {
        // Without an event loop the buffer fills only when somebody polls the device.
        serial_.waitForReadyRead(0);
        noteLostDevice();
        forgetTimeout();
    }
    return serial_.read(maxBytes);
}

bool SerialPort::waitForReadyRead(int limitMs)
{
    if (!serial_.isOpen())
        return false;
    if (serial_.bytesAvailable() > 0)
        return true;
    const bool ready = serial_.waitForReadyRead(std::max(limitMs, 0));
    if (!ready && serial_.error() != QSerialPort::TimeoutError && serial_.error() != QSerialPort::NoError) {
        // The device is gone (an unplugged adapter): let the time pass instead of spinning.
        noteLostDevice();
        serial_.clearError();
        clock_.sleepMs(limitMs);
        return false;
    }
    forgetTimeout();
    return ready;
}

bool SerialPort::drainWithin(qint64 deadlineMs)
{
#ifdef Q_OS_UNIX
    const int fd = static_cast<int>(serial_.handle());
    for (;;) {
        int pending = 0;
        if (::ioctl(fd, TIOCOUTQ, &pending) != 0 || pending <= 0)
            return true;
        if (clock_.nowMs() >= deadlineMs)
            return false;
        clock_.sleepMs(kDrainPollMs);
    }
#else
    Q_UNUSED(deadlineMs);
    return true;
#endif
}

void SerialPort::purge()
{
    if (!serial_.isOpen())
        return;
    // Bytes already written must reach the module: a request is often followed by a
    // purge straight away. Only what arrived meanwhile is thrown away.
    const qint64 deadline = std::max(lastWriteDeadlineMs_, clock_.nowMs());
    const bool sent = flushWithin(deadline) && drainWithin(deadline);
    serial_.clear(sent ? QSerialPort::Input : QSerialPort::AllDirections);
    serial_.clearError();
}

bool SerialPort::setRts(bool on)
{
    const bool done = serial_.isOpen() && serial_.setRequestToSend(on);
    serial_.clearError();
    return done;
}

bool SerialPort::setDtr(bool on)
{
    const bool done = serial_.isOpen() && serial_.setDataTerminalReady(on);
    serial_.clearError();
    return done;
}

}  // namespace kavdex
