#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace kavdex::test {

// A CUPS scheduler of the test's own on a loopback port, with one raw queue whose device is
// a file in its temporary directory. It ends with the object.
class CupsScheduler {
public:
    explicit CupsScheduler(const QString &queue);
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler &) = delete;
    CupsScheduler &operator=(const CupsScheduler &) = delete;

    // Empty when it runs; else why it could not start.
    [[nodiscard]] const QString &failure() const { return failure_; }
    // "127.0.0.1:port", for CUPS_SERVER.
    [[nodiscard]] QString server() const;
    // What the queue's device received so far.
    [[nodiscard]] QByteArray deviceOutput() const;
    [[nodiscard]] QString directory() const { return dir_.path(); }

private:
    bool writeConfiguration(const QString &queue);
    bool waitUntilListening();

    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
    QString failure_;
};

}  // namespace kavdex::test
