/*
 * A modal dialog that runs one link session through a SessionRunner and shows its log lines and
 * progress. showEvent resets the dialog and starts a 500 ms single-shot timer, and its timeout
 * starts the runner with the port name and the action set beforehand. The runner's signals append
 * lines, clear the log, move the bar and finally report the result. Closing is blocked until that
 * report arrives. After it, the close button, Escape or Enter ends exec with the runner's result,
 * which DoAction turns into true for 1 or more. The dialog also serves as the runner's
 * PasswordProvider.
 */
#include "link/SerialCommForm.h"

#include "link/PasswordForm.h"
#include "link/SessionRunner.h"
#include "link/SessionSounds.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kavdex {
namespace {

constexpr int kStartDelayMs = 500;
const QColor kBarGreen(0, 160, 0);
const QColor kBarRed(200, 0, 0);

}  // namespace

// The runner receives this dialog as its PasswordProvider, which askPassword below implements.
TSerialCommForm::TSerialCommForm(QWidget *parent)
    : QDialog(parent), runner_(std::make_unique<SessionRunner>(static_cast<PasswordProvider &>(*this), memory_))
{
    setObjectName(QStringLiteral("SerialCommForm"));
    setWindowTitle(QStringLiteral("Orvel Communication Module 5.0"));
    resize(640, 480);
    auto *layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFont(QFont(QStringLiteral("Courier New"), 9));
    // The filter lets eventFilter see keys typed into the read-only log, where the backtick goes
    // to the runner.
    Memo1->installEventFilter(this);
    layout->addWidget(Memo1);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setTextVisible(false);
    layout->addWidget(Gauge1);
    closeButton_ = new QPushButton(QStringLiteral("&Zamknij"), this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    closeButton_->setDefault(true);
    layout->addWidget(closeButton_, 0, Qt::AlignRight);
    startTimer_ = new QTimer(this);
    startTimer_->setObjectName(QStringLiteral("StartTimer"));
    startTimer_->setSingleShot(true);
    startTimer_->setInterval(kStartDelayMs);
    passwordForm_ = new TpasswordForm(this);

    connect(startTimer_, &QTimer::timeout, this, &TSerialCommForm::StartTimerTimer);
    connect(closeButton_, &QPushButton::clicked, this, &TSerialCommForm::CloseButtonClick);
    connect(runner_.get(), &SessionRunner::lineAdded, this, &TSerialCommForm::appendLine);
    connect(runner_.get(), &SessionRunner::logCleared, Memo1, &QPlainTextEdit::clear);
    // The maximum is set before the value so that the new position is checked against the new
    // range.
    connect(runner_.get(), &SessionRunner::progressChanged, this, [this](int position, int maximum) {
        Gauge1->setMaximum(maximum);
        Gauge1->setValue(position);
    });
    connect(runner_.get(), &SessionRunner::finished, this, &TSerialCommForm::sessionFinished);
}

// Cancels the session and waits for it before the child widgets go, because the runner's signals
// and askPassword reach into them.
TSerialCommForm::~TSerialCommForm() { runner_->cancelAndWait(); }

void TSerialCommForm::setReverseReset(bool on) { runner_->setReverseReset(on); }

void TSerialCommForm::setJob(TransferJob *job) { runner_->setJob(job); }

void TSerialCommForm::setAction(LinkAction action, quint8 flag)
{
    action_ = action;
    flag_ = flag;
}

bool TSerialCommForm::DoAction(LinkAction action, quint8 flag)
{
    setAction(action, flag);
    // exec returns the value passed to done, which is result_, so a result of 0 or below means
    // failure.
    return exec() >= 1;
}

bool TSerialCommForm::sessionRunning() const { return runner_->isRunning(); }

// Each showing starts from scratch: empty log, disabled close button, green bar. The session then
// starts when the timer fires.
void TSerialCommForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Memo1->clear();
    closeButton_->setEnabled(false);
    finished_ = false;
    result_ = 0;
    setBarColour(kBarGreen);
    startTimer_->start();
}

void TSerialCommForm::StartTimerTimer()
{
    startTimer_->stop();
    runner_->start(portName_, action_);
}

void TSerialCommForm::appendLine(const QString &line) { Memo1->appendPlainText(line); }

// A session that did not complete only stores its result and enables closing. When it completes, 0
// gives a red bar and the error sound, and 1 or more gives green and the ding.
void TSerialCommForm::sessionFinished(int result, bool completed)
{
    result_ = result;
    finished_ = true;
    closeButton_->setEnabled(true);
    Memo1->setFocus();
    if (!completed)
        return;
    setBarColour(result >= 1 ? kBarGreen : kBarRed);
    playSessionSound(result >= 1 ? SessionSound::Ding : SessionSound::Error);
}

void TSerialCommForm::CloseButtonClick()
{
    // A click before the session finishes does nothing, even though the button is also disabled
    // until then.
    if (finished_)
        done(result_);
}

void TSerialCommForm::reject()
{
    // Escape, like Enter, presses "&Zamknij", and only once the session has ended.
    CloseButtonClick();
}

void TSerialCommForm::closeEvent(QCloseEvent *event)
{
    // The window is kept open while the start timer is pending or the runner works. Once finished_
    // is set, closing is always allowed.
    if (!finished_ && (startTimer_->isActive() || runner_->isRunning())) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool TSerialCommForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only the backtick goes to the runner. If the runner takes it, the key is consumed.
        // Otherwise normal processing continues.
        if (key->text() == QStringLiteral("`") && runner_->handleLogKey(key->text().front().unicode()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TSerialCommForm::setBarColour(const QColor &colour)
{
    QPalette palette = Gauge1->palette();
    palette.setColor(QPalette::Highlight, colour);
    Gauge1->setPalette(palette);
}

// Shows the password form on the dialog's thread through a blocking queued call, so the calling
// thread waits for the user's answer. It must not be called from the dialog's own thread. The
// result always holds a string, which may be empty, and failure is never written.
std::optional<QString> TSerialCommForm::askPassword(QString * /*failure*/)
{
    QString typed;
    QMetaObject::invokeMethod(
        this, [this, &typed] { typed = passwordForm_->askPassword(); }, Qt::BlockingQueuedConnection);
    return typed;
}

}  // namespace kavdex
