/*
 * Names the process that holds a serial device, as text like "name (PID n)". portHolder resolves
 * the device to its canonical path and first looks for a LCK.. lock file in lockDir, reading its
 * owner PID. Otherwise it scans every numeric directory under procDir for an fd link that resolves
 * to the device. The proc and lock directories are parameters, so the lookup can run against any
 * tree laid out the same way.
 */
#include "link/PortHolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kavdex {
namespace {

QString processText(const QString &procDir, const QString &pid)
{
    // comm holds the process's command name; an unreadable file gives no text, and an empty name
    // is shown as ?.
    QFile comm(QDir(procDir).filePath(pid + QStringLiteral("/comm")));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    const QString name = QString::fromLocal8Bit(comm.readAll()).trimmed();
    return QStringLiteral("%1 (PID %2)").arg(name.isEmpty() ? QStringLiteral("?") : name, pid);
}

// A lock file starts with its owner's PID as text, on a line of its own or padded with blanks
// (older programs wrote it as a binary int, which names nobody here).
QString lockOwner(const QString &device, const QString &procDir, const QString &lockDir)
{
    QFile lock(QDir(lockDir).filePath(QStringLiteral("LCK..") + QFileInfo(device).fileName()));
    if (!lock.open(QIODevice::ReadOnly))
        return {};
    bool ok = false;
    // Only the first line, up to 64 bytes, is parsed; a binary PID fails toLongLong and yields no
    // owner.
    const qint64 pid = QString::fromLatin1(lock.readLine(64)).trimmed().toLongLong(&ok);
    return ok && pid > 0 ? processText(procDir, QString::number(pid)) : QString();
}

QString openedBy(const QString &device, const QString &procDir)
{
    const QDir proc(procDir);
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only entries starting with a digit are taken as processes; the rest are skipped.
        if (pid.isEmpty() || !pid.front().isDigit())
            continue;
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            // Links are compared after canonicalising, so a process that opened the device through
            // another path still matches; the first match wins.
            if (fd.isSymLink() && QFileInfo(fd.symLinkTarget()).canonicalFilePath() == device)
                return processText(procDir, pid);
        }
    }
    return {};
}

}  // namespace

QString portHolder(const QString &device, const QString &procDir, const QString &lockDir)
{
    const QString canonical = QFileInfo(device).canonicalFilePath();
    // A device that does not exist has no canonical path, so nothing is looked up.
    if (canonical.isEmpty())
        return {};
    const QString owner = lockOwner(canonical, procDir, lockDir);
    // An owner found through the lock file takes precedence over the fd scan.
    return owner.isEmpty() ? openedBy(canonical, procDir) : owner;
}

}  // namespace kavdex
