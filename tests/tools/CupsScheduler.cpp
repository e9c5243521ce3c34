/*
 * Runs a CUPS scheduler private to a test. The constructor finds cupsd, takes a free loopback
 * port, writes a configuration whose directories all lie in a temporary directory, starts cupsd
 * and waits until the port accepts connections; a failing step stores its reason in failure_ and
 * ends construction there. The queue's device is a shell backend that copies each job into
 * device/device.out, which deviceOutput reads back. The destructor stops the process, so the
 * scheduler lives as long as the object.
 */
#include "tools/CupsScheduler.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <unistd.h>

namespace kavdex::test {

namespace {

// True when the file opens and the write does not fail; empty text writes nothing and still counts
// as success.
bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// The default port 0 lets the system pick any free port; the probe closes on return, leaving that
// port for cupsd's Listen line, and 0 stands for failure.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

}  // namespace

CupsScheduler::CupsScheduler(const QString &queue)
{
    const QString cupsd =
        QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (cupsd.isEmpty()) {
        failure_ = QStringLiteral("cupsd is not installed (Debian package cups-daemon)");
        return;
    }
    port_ = freeLoopbackPort();
    if (!dir_.isValid() || port_ == 0 || !writeConfiguration(queue)) {
        failure_ = QStringLiteral("no temporary configuration for cupsd");
        return;
    }
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so QProcess holds it and the destructor can stop it; -c
    // and -s point it at the two configuration files written above.
    process_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), dir_.filePath(QStringLiteral("cupsd.conf")),
                           QStringLiteral("-s"), dir_.filePath(QStringLiteral("cups-files.conf"))});
    if (!process_.waitForStarted(5000)) {
        failure_ = QStringLiteral("cupsd did not start: ") + process_.errorString();
        return;
    }
    if (!waitUntilListening()) {
        QFile log(dir_.filePath(QStringLiteral("error_log")));
        // Only the last 400 bytes of the error log are appended, after cupsd's merged standard
        // output and error.
        const QByteArray logText = log.open(QIODevice::ReadOnly) ? log.readAll().right(400) : QByteArray();
        failure_ = QStringLiteral("cupsd did not listen: ") + QString::fromLocal8Bit(process_.readAll() + logText);
    }
}

CupsScheduler::~CupsScheduler()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

QString CupsScheduler::server() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

QByteArray CupsScheduler::deviceOutput() const
{
    QFile file(dir_.filePath(QStringLiteral("device/device.out")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool CupsScheduler::writeConfiguration(const QString &queue)
{
    const QString root = dir_.path();
    // The scheduler's own user reaches the spool and the device file through it.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const char *sub : {"spool", "cache", "state", "temp", "device"}) {
        if (!QDir(root).mkpath(QLatin1String(sub)))
            return false;
        // Gives every class of user read, write and execute access, so the scheduler can write its
        // spool, cache, state and device file whatever account it runs as.
        QFile::setPermissions(QDir(root).filePath(QLatin1String(sub)), QFileDevice::Permissions(0x7777));
    }
    // The queue's device is a file, written by a backend of the test's own (the scheduler's
    // file: device writes nothing for a raw queue). The scheduler starts every backend through
    // its cups-exec helper, which must sit in the same program directory.
    const QString helper = QStringLiteral("/usr/lib/cups/daemon/cups-exec");
    // A missing cups-exec, like any other failure here, makes the constructor report that no
    // configuration could be written.
    if (!QFile::exists(helper) || !QDir(root).mkpath(QStringLiteral("bin/backend"))
        || !QDir(root).mkpath(QStringLiteral("bin/daemon"))
        || !QFile::link(helper, QDir(root).filePath(QStringLiteral("bin/daemon/cups-exec"))))
        return false;
    const QString backend = QDir(root).filePath(QStringLiteral("bin/backend/kavdexfile"));
    // The script exits at once when called with no arguments; with a sixth argument it copies that
    // file, otherwise standard input, to the path left after removing "kavdexfile:" from
    // DEVICE_URI.
    if (!writeText(backend,
                   QStringLiteral("#!/bin/sh\n[ $# -eq 0 ] && exit 0\n"
                                  "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"${DEVICE_URI#kavdexfile:}\"\n")))
        return false;
    // Group- or world-writable programs are refused by the scheduler.
    const auto program = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                         | QFile::ReadOther | QFile::ExeOther;
    for (const char *path : {"bin", "bin/backend", "bin/daemon", "bin/backend/kavdexfile"})
        QFile::setPermissions(QDir(root).filePath(QLatin1String(path)), program);
    // cupsd refuses to run its jobs as root.
    const QString account = geteuid() == 0 ? QStringLiteral("User lp\nGroup lp\n") : QString();
    // ServerBin points at the temporary bin, where the scheduler finds the backend and cups-exec.
    // For queue "ZEBRA-test" and root "/tmp/d", the device URI is
    // "kavdexfile:/tmp/d/device/device.out", and the backend writes "/tmp/d/device/device.out".
    return writeText(
               QDir(root).filePath(QStringLiteral("cupsd.conf")),
               QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                              "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                   .arg(port_))
           && writeText(QDir(root).filePath(QStringLiteral("cups-files.conf")),
                        QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                       "TempDir %1/temp\nAccessLog %1/access_log\nErrorLog %1/error_log\n"
                                       "PageLog %1/page_log\nServerBin %1/bin\n")
                                .arg(root)
                            + account)
           && writeText(
               QDir(root).filePath(QStringLiteral("printers.conf")),
               QStringLiteral("<Printer %1>\nInfo Kavdex test queue\nDeviceURI kavdexfile:%2/device/device.out\n"
                              "State Idle\nAccepting Yes\nShared No\n</Printer>\n")
                   .arg(queue, root));
}

bool CupsScheduler::waitUntilListening()
{
    // Polls for up to ten seconds, each connection attempt waiting up to 200 ms; an exited process
    // also ends the wait, and the final state check tells that case apart from a listening
    // scheduler.
    return QTest::qWaitFor(
               [this] {
                   if (process_.state() == QProcess::NotRunning)
                       return true;
                   QTcpSocket probe;
                   probe.connectToHost(QHostAddress::LocalHost, port_);
                   return probe.waitForConnected(200);
               },
               10000)
           && process_.state() == QProcess::Running;
}

}  // namespace kavdex::test
