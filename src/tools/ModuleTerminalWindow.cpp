/*
 * A dialog that opens its own port to the module and runs initialiseModuleTerminal on it. After
 * that, it turns keys typed into the log into framed key commands and logs what the module sends.
 * The state goes from Closed to Opening on Otwórz, to Initialising at the stream's first note, and
 * to Ready when the stream reports the port open. It returns to Closed on a failure, on Zamknij or
 * when the dialog closes. enterState stops the stream on Closed and disables the controls while
 * opening or initialising.
 */
#include "tools/ModuleTerminalWindow.h"

#include "base/ScreenFit.h"
#include "base/Cp1250.h"
#include "base/MessageBoxes.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavdex {

namespace {
const QString kCaption = QStringLiteral("Orvel Terminal 1.0");
}

ModuleTerminalWindow::ModuleTerminalWindow(QWidget *parent)
    : QDialog(parent), stream_(kCaption), errorBox_(showErrorBox)
{
    setObjectName(QStringLiteral("TFormTerm"));
    setWindowTitle(kCaption);
    auto *menus = new QMenuBar(this);
    QMenu *window = menus->addMenu(QStringLiteral("Okno"));
    window->addAction(QStringLiteral("Wyczyść"), this, &ModuleTerminalWindow::clearLogClicked);

    log_ = new QPlainTextEdit(this);
    log_->setObjectName(QStringLiteral("TerminalLog"));
    log_->setReadOnly(true);
    log_->installEventFilter(this);
    open_ = new QPushButton(QStringLiteral("Otwórz"), this);
    open_->setObjectName(QStringLiteral("ButtonOpen"));
    close_ = new QPushButton(QStringLiteral("Zamknij"), this);
    close_->setObjectName(QStringLiteral("ButtonClose"));
    connect(open_, &QPushButton::clicked, this, &ModuleTerminalWindow::openClicked);
    connect(close_, &QPushButton::clicked, this, &ModuleTerminalWindow::closeClicked);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(open_);
    buttons->addWidget(close_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addLayout(buttons);
    layout->addWidget(log_);
    resizeWithinScreen(*this, QSize(640, 420));

    connect(&stream_, &PortStream::note, this, [this](const QString &line) {
        // The first note comes from the initialisation running on the opened port, so it marks the
        // reset as begun.
        if (state_ == ModuleTerminalState::Opening)
            enterState(ModuleTerminalState::Initialising);
        addLine(line);
    });
    connect(&stream_, &PortStream::opened, this, [this] { enterState(ModuleTerminalState::Ready); });
    connect(&stream_, &PortStream::failed, this, [this](const QString &error) {
        addLine(error);
        enterState(ModuleTerminalState::Closed);
    });
    // Each received chunk is decoded from code page 1250 and logged as a line of its own.
    connect(&stream_, &PortStream::received, this, [this](const QByteArray &bytes) { addLine(fromCp1250(bytes)); });
}

ModuleTerminalWindow::~ModuleTerminalWindow()
{
    stream_.stop();
}

void ModuleTerminalWindow::openClicked()
{
    // Clicks are ignored while a port is open or opening, so only one stream start runs at a time.
    if (state_ != ModuleTerminalState::Closed)
        return;
    enterState(ModuleTerminalState::Opening);
    const QString refusal = stream_.start(portName_, initialiseModuleTerminal);
    // The refusal is both logged and boxed, and the state returns to Closed so that Otwórz works
    // again.
    if (!refusal.isEmpty()) {
        addLine(refusal);
        enterState(ModuleTerminalState::Closed);
        errorBox_(this, refusal);
    }
}

void ModuleTerminalWindow::closeClicked()
{
    enterState(ModuleTerminalState::Closed);
}

void ModuleTerminalWindow::clearLogClicked()
{
    log_->clear();
}

bool ModuleTerminalWindow::keyTyped(int qtKey)
{
    if (state_ != ModuleTerminalState::Ready)
        return false;
    const std::optional<quint8> key = windowsVirtualKey(qtKey);
    if (!key)
        return false;
    const QByteArray frame = moduleTerminalKeyFrame(*key);
    stream_.write(frame, true);
    // Echoes the sent frame, read as Latin-1, so the log shows what went to the module.
    addLine(QString::fromLatin1(frame));
    return true;
}

bool ModuleTerminalWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == log_ && event->type() == QEvent::KeyPress) {
        keyTyped(static_cast<QKeyEvent *>(event)->key());
        // Every key press on the log is consumed, whether it was sent or not, so the log's own key
        // handling never sees it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ModuleTerminalWindow::done(int result)
{
    // Every close of the dialog, by button, Esc or accept, passes here and stops the port.
    enterState(ModuleTerminalState::Closed);
    QDialog::done(result);
}

void ModuleTerminalWindow::enterState(ModuleTerminalState state)
{
    state_ = state;
    if (state == ModuleTerminalState::Closed)
        stream_.stop();
    // The window takes no clicks or keys while the port opens and the module resets.
    const bool busy = state == ModuleTerminalState::Opening || state == ModuleTerminalState::Initialising;
    open_->setEnabled(!busy);
    close_->setEnabled(!busy);
    log_->setEnabled(!busy);
}

void ModuleTerminalWindow::addLine(const QString &line)
{
    log_->appendPlainText(line);
}

}  // namespace kavdex
