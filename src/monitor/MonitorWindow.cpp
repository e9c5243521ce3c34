/*
 * A modal dialog that runs the device monitor. It claims and opens the serial port and feeds
 * received bytes into MonitorCore. Every 100 ms it polls the core, passes the log to the terminal
 * window, repaints only the display items whose values changed, and acts on queued happenings. The
 * core is rebuilt when the device family changes. Closing stops the link, frees the port claim and
 * finishes any raw capture, and it reports a PIN fault after keeping the module in reset. The
 * terminal window is shown and hidden with this dialog and uses it as its host.
 */
#include "monitor/MonitorWindow.h"

#include "base/ScreenFit.h"
#include "base/Cp1250.h"
#include "base/MessageBoxes.h"
#include "link/PortClaims.h"
#include "monitor/CrcDallas.h"
#include "monitor/HealthChart.h"
#include "monitor/MonitorSounds.h"
#include "monitor/ResetsWindow.h"
#include "monitor/ServerUpload.h"
#include "monitor/UploadWindow.h"
#include "monitor/TerminalWindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

namespace kavdex {

namespace {

// Period of displayTick, which is the only place the widgets are updated from the model.
constexpr int kDisplayPeriodMs = 100;
// Index, in the dialog's box layout, of the stretch that takes the hidden chart's room.
constexpr int kChartRoomColumn = 2;
const QString kResetActivated =
    QStringLiteral("============================ RESET ACTIVATED =========================");
const QString kWrongPinText = QStringLiteral(
    "UWAGA: WYKRYTO, ŻE KONFIGURACJA ZAWIERA BŁĘDNY PIN !!! Moduł został w tej chwili zatrzymany. Należy odłączyć od "
    "niego zasilanie, poprawić PIN, podłączyć zasilanie i wgrać konfigurację od nowa.");
const QString kBlockedSimText = QStringLiteral(
    "UWAGA: WYKRYTO, ŻE KARTA MA ZABLOKOWANY PIN !!! Moduł został w tej chwili zatrzymany. Należy wyjąć akrtę SIM i w "
    "zwykłym telefonie wprowadzić kod PUK.");
// Typing these four keys in a row in the memo or the grid toggles the terminal window.
constexpr std::array kTerminalSwitch{Qt::Key_F5, Qt::Key_F8, Qt::Key_F6, Qt::Key_F7};

}  // namespace

MonitorWindow::MonitorWindow(TerminalWindow &terminal, QWidget *parent)
    : QDialog(parent), terminal_(terminal), core_(std::make_unique<MonitorCore>(
                                                clock_, [] { return QDateTime::currentDateTime(); }, false))
{
    setObjectName(QStringLiteral("TShowForm"));
    setWindowTitle(QStringLiteral("Monitor pracy urządzenia"));
    setModal(true);
    // Every error message goes through this one callable, which shows it as a message box over
    // this dialog.
    errorBox_ = [this](const QString &text) { showErrorBox(this, text); };
    resets_ = new ResetsWindow(this);
    // Must run before the connections below, which use widgets that buildWindow creates.
    buildWindow();
    resizeScrollingWindow(*this, QSize(1280, 760));

    connect(&link_, &MonitorLink::opened, this, &MonitorWindow::lineOpened);
    connect(&link_, &MonitorLink::bytesReceived, this, &MonitorWindow::bytesReceived);
    connect(&link_, &MonitorLink::writeFailed, this, [this] {
        terminal_.appendLog(
            {QStringLiteral("#BŁĄD# Zapis do portu ") + portName_ + QStringLiteral(" nie powiódł się")});
    });
    displayTimer_ = new QTimer(this);
    displayTimer_->setInterval(kDisplayPeriodMs);
    connect(displayTimer_, &QTimer::timeout, this, &MonitorWindow::displayTick);

    // Gives the terminal window five hooks: writing to the port, logging a line it sent with a
    // time prefix, reading the whole log, and showing or closing this dialog.
    terminal_.setHost(TerminalHost{
        [this](std::vector<MonitorLink::Write> writes) { link_.send(std::move(writes)); },
        [this](const QString &line) {
            core_->logPut(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss > ")), line);
        },
        [this] { return core_->log().oldestFirst(); },
        [this] { show(); },
        [this] { close(); },
    });
    upload_ = new ServerUpload(clock_, UploadServer::fromSetting({}), this);
    uploadWindow_ = new UploadWindow(*upload_, this);
    connect(upload_, &ServerUpload::labelChanged, labelTcpSent_, &QLabel::setText);
    connect(upload_, &ServerUpload::requestSent, memoHistory_, &QPlainTextEdit::appendPlainText);
    connect(upload_, &ServerUpload::failed, this, [this](const QString &message) { errorBox_(message); });
    connect(grid_, &QTableWidget::cellClicked, this,
            [this] { QGuiApplication::clipboard()->setText(core_->json().gpsPosition()); });
    // Stays hidden until setFirmwareHandler supplies a handler.
    firmwareButton_->hide();
    applyFamilyLayout();
}

MonitorWindow::~MonitorWindow()
{
    link_.stop();
    releasePort();
}

void MonitorWindow::setUploadServer(const UploadServer &server)
{
    upload_->setServer(server);
}

void MonitorWindow::sendForAnalysisClicked()
{
    uploadWindow_->exec();
}

void MonitorWindow::feedUpload()
{
    if (!core_->collectedText().isEmpty()) {
        upload_->appendCollected(core_->collectedText());
        // The text is taken only after the upload has a copy, so nothing is handed over twice.
        core_->takeCollectedText();
    }
    upload_->poll();
}

// Does nothing when no claim is held, so the destructor and closeEvent can both call it.
void MonitorWindow::releasePort()
{
    if (claimedPort_.isEmpty())
        return;
    PortClaims::release(claimedPort_, windowTitle());
    claimedPort_.clear();
}

void MonitorWindow::setQebMode(bool on)
{
    // Keeps the current core, and its state, when the family does not change.
    if (on == qeb_)
        return;
    qeb_ = on;
    core_ = std::make_unique<MonitorCore>(
        clock_, [] { return QDateTime::currentDateTime(); }, qeb_);
    // The new core starts from scratch, so forgetting what was shown makes the next mirrorModel
    // repaint every item.
    shown_.clear();
    applyFamilyLayout();
}

void MonitorWindow::setFirmwareHandler(std::function<void()> handler)
{
    firmwareHandler_ = std::move(handler);
    // The button is visible only while a non-empty handler is set.
    firmwareButton_->setVisible(static_cast<bool>(firmwareHandler_));
}

void MonitorWindow::applyFamilyLayout()
{
    panels_->setVisible(!qeb_);
    grid_->setVisible(qeb_);
    sendForAnalysisButton_->setVisible(!qeb_);
    tagsButton_->setVisible(qeb_);
    // In the other family mirrorModel sets this from the model on every tick.
    syncButton_->setEnabled(qeb_);
}

QString MonitorWindow::memoHistoryText() const
{
    return memoHistory_->toPlainText();
}

void MonitorWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Cleared so that bytesReceived accepts data again after an earlier close.
    closing_ = false;
    core_->show();
    upload_->monitorShown();
    // Reads the terminal's visibility before terminal_.show() below, so the button reflects
    // whether the terminal was already open.
    selfTestButton_->setVisible(terminal_.isVisible());
    openLine();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        terminal_.move(screen->availableGeometry().topLeft());
    terminal_.show();
    applyFamilyLayout();
    // Started last, once the line, the terminal and the layout are set up.
    displayTimer_->start();
}

void MonitorWindow::openLine()
{
    // Another window of the program (the module terminal, the line test) may hold the device.
    if (const QString refusal = PortClaims::claim(portName_, windowTitle()); !refusal.isEmpty()) {
        lineOpened(false, refusal);
        return;
    }
    // Recorded only when the claim succeeds, so releasePort frees only a claim this window holds.
    claimedPort_ = portName_;
    link_.start(portName_, reverseReset_);
}

void MonitorWindow::lineOpened(bool ok, const QString &error)
{
    if (ok)
        return;
    errorBox_(error);
    // Closed once the window has finished showing.
    QTimer::singleShot(1, this, &QDialog::close);
}

void MonitorWindow::bytesReceived(const QByteArray &bytes)
{
    // Drops data that arrives once closing has begun.
    if (closing_)
        return;
    // Written before the core sees the bytes, so the capture holds everything received while it is
    // open.
    if (rawCapture_)
        rawCapture_->write(bytes);
    // The terminal's filter switches are copied into the core before each batch, so a change
    // applies from the next bytes on.
    core_->terminal().showAll = terminal_.showAll();
    core_->terminal().showGps = terminal_.showGps();
    // The core returns false on a PIN fault; closeEvent then reports it.
    if (!core_->receive(bytes))
        closeForPinError();
}

void MonitorWindow::displayTick()
{
    // Order matters: the core is polled first, so the upload, the log, the terminal and the
    // widgets all see the same state.
    core_->poll();
    feedUpload();
    const QStringList lines = core_->log().takeUnread();
    if (!lines.isEmpty()) {
        // The terminal's log is trimmed before the new lines are added.
        terminal_.trimLog();
        terminal_.appendLog(lines);
    }
    terminal_.mirror(core_->terminal());
    resets_->setLines(core_->terminal().resetHistory);
    mirrorModel();
}

// Brings the widgets in line with the display model. An item is repainted only when its value
// differs from the one cached in shown_. After that the queued happenings are drained and the
// banners, buttons and status texts are set.
void MonitorWindow::mirrorModel()
{
    MonitorDisplay &display = core_->display();
    for (auto it = display.values().cbegin(); it != display.values().cend(); ++it) {
        auto shown = shown_.find(it.key());
        if (shown != shown_.end() && *shown == it.value())
            continue;
        shown_.insert(it.key(), it.value());
        mirrorItem(it.key(), it.value());
    }
    // takeHappenings empties the queue, so each entry is acted on once.
    for (const MonitorHappening &happening : display.takeHappenings()) {
        switch (happening.kind) {
        case MonitorHappening::Kind::HistoryAdded:
            memoHistory_->appendPlainText(happening.text);
            break;
        case MonitorHappening::Kind::HistoryCleared:
            memoHistory_->clear();
            break;
        case MonitorHappening::Kind::Sound:
            playMonitorSound(happening.sound);
            break;
        case MonitorHappening::Kind::NoDataAlarm:
            errorBox_(happening.text);
            break;
        }
    }
    waitingBanner_->setVisible(display.waitingBannerVisible);
    waitingBanner_->setText(display.waitingBannerText);
    // The banner background is rgb(red, green, 0) from the model's two components.
    waitingBanner_->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, 0)")
                                      .arg(display.waitingBannerRed)
                                      .arg(display.waitingBannerGreen));
    notConfiguredBanner_->setVisible(display.notConfiguredBannerVisible);
    if (!qeb_)
        syncButton_->setEnabled(display.syncClockEnabled);
    QLabel *clip = labels_.value(QStringLiteral("clipNumber"));
    // Shown while the model asks for it, or while the label still has text.
    clip->setVisible(display.clipNumberVisible || !clip->text().isEmpty());
    QFont font = clip->font();
    font.setBold(display.clipNumberBold);
    clip->setFont(font);
    receivedLabel_->setText(display.receivedText);
    // While an upload is sending, its progress replaces the model's activity text.
    activityLabel_->setText(upload_->sending() ? upload_->activityText() : display.activityText);
    // The chart is redrawn only while it is visible.
    if (chart_->isVisible())
        chart_->refresh(core_->health(), core_->nowMs());
}

void MonitorWindow::clearDisplayClicked()
{
    // Repaints at once instead of waiting for the next tick.
    core_->clearDisplay();
    mirrorModel();
}

// The display and the byte counter are cleared before the link restarts, so only data from after
// the reset is shown.
void MonitorWindow::restartClicked()
{
    core_->clearDisplay();
    core_->resetReceivedBytes();
    terminal_.appendLog({kResetActivated});
    link_.restart();
    core_->show();
}

void MonitorWindow::sendCommand(const QString &command)
{
    // The command is sent in Cp1250 with CR LF appended and then logged to the terminal as typed.
    link_.send({{toCp1250(command) + "\r\n", 0}});
    terminal_.appendLog({command});
}

void MonitorWindow::synchroniseClockClicked()
{
    // This and the next two commands are sent only in the qeb family; otherwise the click does
    // nothing.
    if (qeb_)
        sendCommand(MonitorCore::clockCommand(QDateTime::currentDateTime()));
}

void MonitorWindow::selfTestClicked()
{
    if (qeb_)
        sendCommand(MonitorCore::selfTestCommand());
}

void MonitorWindow::addTagsClicked()
{
    if (qeb_)
        sendCommand(MonitorCore::addTagsCommand());
}

void MonitorWindow::firmwareClicked()
{
    // Without a handler the line is left untouched.
    if (!firmwareHandler_)
        return;
    // The link stops while the handler runs and is reopened through openLine afterwards. The
    // display is cleared before and after, so nothing from before the firmware step stays on
    // screen.
    core_->clearDisplay();
    link_.stop();
    firmwareHandler_();
    openLine();
    core_->clearDisplay();
}

void MonitorWindow::clearEventsClicked()
{
    core_->display().clearHistory();
    mirrorModel();
}

// Writes the whole log, oldest line first, in Cp1250 with CR LF line ends, through an atomic save.
// error is written only on failure.
bool MonitorWindow::saveLogTo(const QString &path, QString *error) const
{
    const QByteArray text = toCp1250(core_->log().oldestFirst().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    const SaveResult saved = saveFileAtomically(path, text);
    if (!saved.ok())
        *error = QStringLiteral("Nie można zapisać pliku ") + path + QStringLiteral(": ") + saved.error;
    return saved.ok();
}

void MonitorWindow::saveLogClicked()
{
    // The suggested file name carries the current date and time as yyyyMMdd-HHmmss.
    const QString path = QFileDialog::getSaveFileName(
        this, QString(),
        QStringLiteral("monitor-%1.log").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    QString error;
    // A cancelled dialog gives an empty path, and nothing is saved.
    if (!path.isEmpty() && !saveLogTo(path, &error))
        errorBox_(error);
}

// The same button starts a capture and, if one is running, ends it.
void MonitorWindow::saveRawClicked()
{
    if (rawCapture_) {
        finishRawCapture();
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, QString(), QStringLiteral("monitor.raw"));
    if (!path.isEmpty())
        startRawCapture(path);
}

void MonitorWindow::finishRawCapture()
{
    if (!rawCapture_)
        return;
    if (!rawCapture_->commit())
        errorBox_(QStringLiteral("Nie można zapisać pliku ") + rawCapture_->fileName() + QStringLiteral(": ")
                  + rawCapture_->errorString());
    // The capture is dropped whether or not the commit worked.
    rawCapture_.reset();
    rawButton_->setText(QStringLiteral("Zapisz surowe dane"));
}

void MonitorWindow::startRawCapture(const QString &path)
{
    // Any capture still open is finished first, so only one file is written at a time.
    finishRawCapture();
    rawCapture_ = std::make_unique<AtomicSaveFile>(path);
    if (!rawCapture_->open()) {
        errorBox_(QStringLiteral("Nie można zapisać pliku ") + path + QStringLiteral(": ")
                  + rawCapture_->errorString());
        // A file that cannot be opened leaves no capture, and the button keeps its start caption.
        rawCapture_.reset();
        return;
    }
    rawButton_->setText(QStringLiteral("Zakończ zapis surowych danych"));
}

void MonitorWindow::toggleChartClicked()
{
    // The empty column behind the chart takes its room, so the other controls stay put.
    const bool show = chart_->isHidden();
    chart_->setVisible(show);
    static_cast<QBoxLayout *>(layout())->setStretch(kChartRoomColumn, show ? 0 : 1);
}

void MonitorWindow::crcTestClicked()
{
    terminal_.appendLog({QStringLiteral("CRC TEST:") + crcDallasTestText()});
}

void MonitorWindow::closeForPinError()
{
    close();
}

void MonitorWindow::closeEvent(QCloseEvent *event)
{
    // Set first, so bytes that arrive during the teardown are dropped.
    closing_ = true;
    displayTimer_->stop();
    // 0 means no fault, 1 a wrong PIN in the configuration, and any other value a blocked SIM PIN.
    const int pinError = core_->pinErrorState();
    // The module stays in reset so that it cannot try the wrong PIN again.
    link_.stop(pinError != 0);
    releasePort();
    upload_->monitorHidden();
    if (pinError != 0)
        errorBox_(pinError == 1 ? kWrongPinText : kBlockedSimText);
    // Any raw capture is committed before the window goes away.
    finishRawCapture();
    terminal_.hide();
    QDialog::closeEvent(event);
}

void MonitorWindow::toggleTerminal()
{
    terminal_.setVisible(!terminal_.isVisible());
    selfTestButton_->setVisible(terminal_.isVisible());
    // Keeps the focus on this dialog when the terminal appears.
    if (terminal_.isVisible())
        activateWindow();
}

// Handles two kinds of event. Key presses in the memo or the grid are swallowed and only step the
// terminal key sequence. Hover and release on the reset caption underline it or open the reset
// history and are then passed on.
bool MonitorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == memoHistory_ || watched == grid_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // switchKeys_ counts the matched keys. The next expected key advances it, the first key
        // starts over at 1, and anything else resets it to 0. For example, F5, F8 and F5 leave 1,
        // and F5, F8, F6 and F7 reach 4.
        switchKeys_ = key == kTerminalSwitch[static_cast<size_t>(switchKeys_)] ? switchKeys_ + 1
                      : key == kTerminalSwitch[0]                              ? 1
                                                                               : 0;
        // It is reset as soon as it reaches the sequence length, so the index above stays within
        // 0..3.
        if (switchKeys_ == static_cast<int>(kTerminalSwitch.size())) {
            switchKeys_ = 0;
            toggleTerminal();
        }
        // Every key press in these two widgets is consumed, so they never scroll or move the
        // selection from the keyboard.
        return true;
    }
    if (watched == resetCaption_) {
        QFont font = resetCaption_->font();
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            font.setUnderline(event->type() == QEvent::Enter);
            resetCaption_->setFont(font);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            resets_->show();
            resets_->raise();
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kavdex
