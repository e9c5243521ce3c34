#pragma once

#include "link/CommSession.h"
#include "link/LinkAction.h"
#include "link/SessionView.h"
#include "link/TransferJob.h"
#include "link/TransferRate.h"

#include <QDialog>
#include <QElapsedTimer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace kavdex {

class SessionRunner;
class PasswordDialog;

// "Orvel Communication Module 5.0": runs one device session 500 ms after it is shown, shows its
// log and progress, and closes with the session's result.
class CommunicationWindow final : public QDialog, private PasswordProvider {
    Q_OBJECT
public:
    explicit CommunicationWindow(QWidget *parent = nullptr);
    ~CommunicationWindow() override;

    // The port the next session opens, taken from the main window before each session.
    void setPortName(const QString &name) { portName_ = name; }
    [[nodiscard]] const QString &portName() const { return portName_; }
    void setReverseReset(bool on);
    // The buffers and values of the transfers, from the window that starts them.
    void setJob(TransferJob *job);
    // Shows the window modally for the action; true when the session succeeded.
    bool DoAction(LinkAction action, quint8 flag);

    [[nodiscard]] SessionRunner &runner() { return *runner_; }
    [[nodiscard]] int sessionResult() const { return result_; }
    [[nodiscard]] bool sessionRunning() const;
    // Kept across sessions; the history window reads it.
    [[nodiscard]] int eventWriteIndex() const { return memory_.eventWriteIndex; }
    // The identification of the last session's module; the history window shows its firmware and serial number.
    [[nodiscard]] const DeviceInfo &lastDevice() const { return memory_.device; }
    void setAction(LinkAction action, quint8 flag);
    // What the transfers read and write: the job the starting window set, or the window's own
    // until one is set. It keeps the firmware file for the life of the program.
    [[nodiscard]] TransferJob &job() { return *job_; }

Q_SIGNALS:
    // From the session's worker: the password question waits for the window's thread.
    void passwordWanted();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    void startSession();
    void closeClicked();
    void appendLine(const QString &line);
    void sessionFinished(int result, bool completed);
    void setBarColour(const QColor &colour);
    void stopClicked();
    void refreshRate();
    std::optional<QString> askPassword(QString *failure) override;
    void answerPassword();

    QPlainTextEdit *Memo1 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *closeButton_ = nullptr;
    QPushButton *stopButton_ = nullptr;
    QLabel *rateLabel_ = nullptr;
    QTimer *rateTimer_ = nullptr;
    TransferJob ownJob_;
    TransferJob *job_ = &ownJob_;
    TransferRate rate_;
    QElapsedTimer elapsed_;
    QTimer *startTimer_ = nullptr;
    PasswordDialog *passwordDialog_ = nullptr;
    // The worker's password question and the window's answer, handed over under a lock of
    // our own rather than through a blocking queued call, so that ThreadSanitizer sees the
    // hand-over as ordered.
    std::mutex passwordMutex_;
    std::condition_variable passwordAnswered_;
    std::optional<QString> passwordAnswer_;
    SessionMemory memory_;
    std::unique_ptr<SessionRunner> runner_;
    QString portName_ = QStringLiteral("COM1");
    LinkAction action_ = LinkAction::AskFirmware;
    quint8 flag_ = 0;
    int result_ = 0;
    bool finished_ = false;
};

}  // namespace kavdex
