/*
 * Modal dialog that shows one session's log and progress. showEvent clears the log and arms a 500
 * ms single-shot timer; startSession then starts the SessionRunner with the port name and action.
 * The runner's signals append lines, clear the log, move the bar and report the end, after which
 * Close is enabled and done hands the result to exec. A password request from the runner emits a
 * queued signal and blocks on a condition variable until answerPassword, run by the window's event
 * loop, stores the typed text.
 */
#include "link/CommunicationWindow.h"

#include "base/ScreenFit.h"
#include "base/MessageBoxes.h"
#include "link/PasswordDialog.h"
#include "link/SessionRunner.h"
#include "link/SessionSounds.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kavdex {
namespace {

constexpr int kStartDelayMs = 500;
constexpr int kRateIntervalMs = 500;
const QColor kBarGreen(0, 160, 0);
const QColor kBarRed(200, 0, 0);

}  // namespace

CommunicationWindow::CommunicationWindow(QWidget *parent)
    : QDialog(parent), runner_(std::make_unique<SessionRunner>(static_cast<PasswordProvider &>(*this), memory_))
{
    setObjectName(QStringLiteral("SerialCommForm"));
    setWindowTitle(QStringLiteral("Orvel Communication Module 5.0"));
    resizeWithinScreen(*this, QSize(640, 480));
    auto *layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Frame dumps and the aligned labels of the log only read well in columns.
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Lets eventFilter see the keys typed into the read-only log.
    Memo1->installEventFilter(this);
    layout->addWidget(Memo1);
    auto *progress = new QHBoxLayout;
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setTextVisible(false);
    progress->addWidget(Gauge1, 1);
    rateLabel_ = new QLabel(this);
    rateLabel_->setObjectName(QStringLiteral("RateLabel"));
    rateLabel_->setMinimumWidth(220);
    progress->addWidget(rateLabel_);
    stopButton_ = new QPushButton(QStringLiteral("Przerwij"), this);
    stopButton_->setObjectName(QStringLiteral("StopButton"));
    // Not auto-default, so that Enter goes to Close rather than to Stop.
    stopButton_->setAutoDefault(false);
    stopButton_->setEnabled(false);
    layout->addLayout(progress);
    rateTimer_ = new QTimer(this);
    rateTimer_->setObjectName(QStringLiteral("RateTimer"));
    rateTimer_->setInterval(kRateIntervalMs);
    closeButton_ = new QPushButton(QStringLiteral("&Zamknij"), this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    // As the default button Close receives Enter, but it does nothing until the session has
    // finished.
    closeButton_->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(stopButton_);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
    startTimer_ = new QTimer(this);
    startTimer_->setObjectName(QStringLiteral("StartTimer"));
    startTimer_->setSingleShot(true);
    startTimer_->setInterval(kStartDelayMs);
    passwordDialog_ = new PasswordDialog(this);

    connect(startTimer_, &QTimer::timeout, this, &CommunicationWindow::startSession);
    connect(closeButton_, &QPushButton::clicked, this, &CommunicationWindow::closeClicked);
    connect(stopButton_, &QPushButton::clicked, this, &CommunicationWindow::stopClicked);
    connect(rateTimer_, &QTimer::timeout, this, &CommunicationWindow::refreshRate);
    runner_->setJob(job_);
    connect(runner_.get(), &SessionRunner::lineAdded, this, &CommunicationWindow::appendLine);
    connect(runner_.get(), &SessionRunner::logCleared, Memo1, &QPlainTextEdit::clear);
    connect(runner_.get(), &SessionRunner::progressChanged, this, [this](int position, int maximum) {
        Gauge1->setMaximum(maximum);
        Gauge1->setValue(position);
    });
    connect(runner_.get(), &SessionRunner::finished, this, &CommunicationWindow::sessionFinished);
    // Queued, so answerPassword runs in the window's event loop whichever thread emits
    // passwordWanted.
    connect(this, &CommunicationWindow::passwordWanted, this, &CommunicationWindow::answerPassword,
            Qt::QueuedConnection);
}

CommunicationWindow::~CommunicationWindow()
{
    // Blocks until the runner has stopped, so that its signals and the password wait do not
    // outlive the window.
    runner_->cancelAndWait();
}

void CommunicationWindow::setReverseReset(bool on)
{
    runner_->setReverseReset(on);
}

void CommunicationWindow::setJob(TransferJob *job)
{
    // A null job falls back to the window's own job, so job_ is not null after this call.
    job_ = job != nullptr ? job : &ownJob_;
    runner_->setJob(job_);
}

void CommunicationWindow::setAction(LinkAction action, quint8 flag)
{
    action_ = action;
    flag_ = flag;
}

bool CommunicationWindow::DoAction(LinkAction action, quint8 flag)
{
    setAction(action, flag);
    // exec returns the code that closeClicked passes to done, so true means the session returned
    // 1.
    return exec() >= 1;
}

bool CommunicationWindow::sessionRunning() const
{
    return runner_->isRunning();
}

void CommunicationWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each show starts from an empty log, a disabled Close button, result 0 and a green bar.
    Memo1->clear();
    closeButton_->setEnabled(false);
    finished_ = false;
    result_ = 0;
    setBarColour(kBarGreen);
    startTimer_->start();
}

void CommunicationWindow::startSession()
{
    startTimer_->stop();
    job_->restart();
    // The rate and the elapsed time restart with each session; refreshRate samples them every 500
    // ms.
    rate_.reset();
    rateLabel_->clear();
    elapsed_.start();
    rateTimer_->start();
    stopButton_->setEnabled(true);
    runner_->start(portName_, action_);
}

void CommunicationWindow::appendLine(const QString &line)
{
    Memo1->appendPlainText(line);
}

void CommunicationWindow::sessionFinished(int result, bool completed)
{
    result_ = result;
    finished_ = true;
    rateTimer_->stop();
    // The rate and time left describe a running transfer only.
    rateLabel_->clear();
    stopButton_->setEnabled(false);
    closeButton_->setEnabled(true);
    Memo1->setFocus();
    // A session that was abandoned (completed false) keeps the bar colour and plays no sound.
    if (!completed)
        return;
    setBarColour(result >= 1 ? kBarGreen : kBarRed);
    playSessionSound(result >= 1 ? SessionSound::Ding : SessionSound::Error);
}

void CommunicationWindow::stopClicked()
{
    // A firmware upload stopped half-way leaves the module with its loader only.
    const bool upload = action_ == LinkAction::UploadFirmware || action_ == LinkAction::UploadFirmwareAsk;
    if (upload
        && !askOkCancel(this, QStringLiteral("Przerwanie wgrywania pozostawi w urządzeniu tylko bootloader - "
                                             "czy przerwać ?")))
        return;
    // Stop only raises the job's flag and disables the button, so the flag is raised at most once;
    // the session ends when it checks the flag.
    job_->stopRequested = true;
    stopButton_->setEnabled(false);
}

void CommunicationWindow::refreshRate()
{
    // The byte counters are atomics that the session side updates while this timer reads them.
    rateLabel_->setText(rate_.text(job_->bytesDone.load(), job_->bytesTotal.load(), elapsed_.elapsed()));
}

void CommunicationWindow::closeClicked()
{
    // Clicks that come before the session ends are ignored.
    if (finished_)
        done(result_);
}

void CommunicationWindow::reject()
{
    // Escape, like Enter, presses "&Zamknij", and only once the session has ended.
    closeClicked();
}

void CommunicationWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window is refused while the start delay is pending, or while the runner is busy
    // and no finish has been reported.
    if (!finished_ && (startTimer_->isActive() || runner_->isRunning())) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool CommunicationWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only the backtick key goes to the runner; when the runner handles it, the key does not
        // reach the log.
        if (key->text() == QStringLiteral("`") && runner_->handleLogKey(key->text().front().unicode()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CommunicationWindow::setBarColour(const QColor &colour)
{
    QPalette palette = Gauge1->palette();
    // The bar fills in the Highlight colour, so changing it recolours the filled part.
    palette.setColor(QPalette::Highlight, colour);
    Gauge1->setPalette(palette);
}

std::optional<QString> CommunicationWindow::askPassword(QString * /*failure*/)
{
    std::unique_lock lock(passwordMutex_);
    // The previous answer is cleared under the lock before the signal goes out, so an old answer
    // cannot end the wait. The predicate guards against spurious wake-ups, and exchange leaves the
    // slot empty for the next request.
    passwordAnswer_.reset();
    Q_EMIT passwordWanted();
    passwordAnswered_.wait(lock, [this] { return passwordAnswer_.has_value(); });
    return std::exchange(passwordAnswer_, std::nullopt);
}

void CommunicationWindow::answerPassword()
{
    // The dialog runs before the lock is taken; the answer is stored under the mutex and every
    // waiter is then woken.
    const QString typed = passwordDialog_->askPassword();
    {
        const std::lock_guard lock(passwordMutex_);
        passwordAnswer_ = typed;
    }
    passwordAnswered_.notify_all();
}

}  // namespace kavdex
