/*
 * Lowers the receive latency of an open serial port and records exactly what it changed, so that
 * restoreLatency can undo only that. On Linux, requestLowLatency first sets ASYNC_LOW_LATENCY
 * through TIOCGSERIAL and TIOCSSERIAL, then writes 1 to the adapter's sysfs latency_timer. The
 * outcome of each step becomes a phrase, and the phrases are joined into inForce. Only changes
 * that succeeded are recorded, so a restore clears only a flag this code set and rewrites the
 * timer only with the value it read.
 */
#include "link/SerialLatency.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace kavdex {
namespace {

constexpr char kLowestTimer[] = "1";

#ifdef Q_OS_LINUX
// Sets or clears the flag; the text says how it ended.
bool setLowLatencyFlag(int fd, bool on, QString *text)
{
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0) {
        *text = QStringLiteral("ASYNC_LOW_LATENCY nieobsługiwane przez sterownik");
        return false;
    }
    // A flag already in the wanted state returns false, so a restore will not clear a flag this
    // code did not set. When clearing, the text stays empty.
    if (((serial.flags & ASYNC_LOW_LATENCY) != 0) == on) {
        *text = on ? QStringLiteral("ASYNC_LOW_LATENCY już włączone") : QString();
        return false;
    }
    serial.flags = on ? (serial.flags | ASYNC_LOW_LATENCY) : (serial.flags & ~ASYNC_LOW_LATENCY);
    if (::ioctl(fd, TIOCSSERIAL, &serial) != 0) {
        *text = QStringLiteral("ASYNC_LOW_LATENCY odrzucone przez sterownik");
        return false;
    }
    *text = QStringLiteral("ASYNC_LOW_LATENCY włączone");
    return true;
}
#endif

bool writeTimer(const QString &path, const QByteArray &value)
{
    QFile timer(path);
    // Succeeds only if the whole value was written.
    return timer.open(QIODevice::WriteOnly) && timer.write(value) == value.size();
}

QString lowerTimer(const QString &device, const QString &sysfsTtyDir, LatencySetting &setting)
{
    // Resolving symlinks turns a link to /dev/ttyUSB0 into the name ttyUSB0, which gives the path
    // /sys/class/tty/ttyUSB0/device/latency_timer under the default directory.
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    const QString path = QDir(sysfsTtyDir).filePath(name + QStringLiteral("/device/latency_timer"));
    QFile timer(path);
    // A device without a readable latency_timer yields an empty string, so no phrase is added for
    // it.
    if (name.isEmpty() || !timer.open(QIODevice::ReadOnly))
        return {};
    const QByteArray previous = timer.readAll().trimmed();
    timer.close();
    // A timer already at 1 ms is left alone and nothing is recorded for a restore.
    if (previous == kLowestTimer)
        return QStringLiteral("latency_timer 1 ms");
    if (!QFileInfo(path).isWritable() || !writeTimer(path, kLowestTimer))
        return QStringLiteral("latency_timer %1 ms (bez prawa zapisu)").arg(QString::fromLatin1(previous));
    // The path and the old value are recorded only after a successful write, so a previous "16"
    // reports "latency_timer 1 ms (było 16 ms)".
    setting.timerPath = path;
    setting.previousTimer = previous;
    return QStringLiteral("latency_timer 1 ms (było %1 ms)").arg(QString::fromLatin1(previous));
}

}  // namespace

LatencySetting requestLowLatency(int fd, const QString &device, const QString &sysfsTtyDir)
{
    LatencySetting setting;
    QStringList inForce;
#ifdef Q_OS_LINUX
    QString flag;
    setting.lowLatencyFlagSet = setLowLatencyFlag(fd, true, &flag);
    inForce << flag;
#else
    Q_UNUSED(fd);
#endif
    if (const QString timer = lowerTimer(device, sysfsTtyDir, setting); !timer.isEmpty())
        inForce << timer;
    // For example: "ASYNC_LOW_LATENCY włączone, latency_timer 1 ms (było 16 ms)".
    setting.inForce = inForce.join(QStringLiteral(", "));
    return setting;
}

void restoreLatency(int fd, const LatencySetting &setting)
{
#ifdef Q_OS_LINUX
    if (setting.lowLatencyFlagSet) {
        QString ignored;
        setLowLatencyFlag(fd, false, &ignored);
    }
#else
    Q_UNUSED(fd);
#endif
    // Writes the saved previous value back. A failed write is not reported.
    if (!setting.timerPath.isEmpty())
        writeTimer(setting.timerPath, setting.previousTimer);
}

}  // namespace kavdex
