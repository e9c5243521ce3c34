#pragma once

#include "base/AtomicSave.h"
#include "base/TickClock.h"
#include "monitor/MonitorCore.h"
#include "monitor/MonitorLink.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace kavdex {

class HealthChart;
class ResetsWindow;
class ServerUpload;
class TerminalWindow;
class UploadWindow;
struct UploadServer;

// "Monitor pracy urządzenia": the module's live status, read by its own port on a worker.
// The window only mirrors the monitor's model and passes commands to the line.
class MonitorWindow final : public QDialog {
    Q_OBJECT
public:
    explicit MonitorWindow(TerminalWindow &terminal, QWidget *parent = nullptr);
    ~MonitorWindow() override;

    // Set before each showing: the family decides the layout and which commands exist.
    void setPortName(const QString &name) { portName_ = name; }
    void setReverseReset(bool on) { reverseReset_ = on; }
    void setQebMode(bool on);
    // The worker's clock (tests run the virtual module on a manual one).
    void setLineClockFactory(MonitorLink::ClockFactory factory) { link_.setClockFactory(std::move(factory)); }
    // Boxes the window shows; tests answer them.
    void setErrorBox(std::function<void(const QString &)> box) { errorBox_ = std::move(box); }
    // Lends the port to the firmware window and gets it back.
    void setFirmwareHandler(std::function<void()> handler);

    [[nodiscard]] MonitorCore &core() { return *core_; }
    // The upload of collected lines to the collection server and its window.
    void setUploadServer(const UploadServer &server);
    [[nodiscard]] ServerUpload &upload() { return *upload_; }
    [[nodiscard]] UploadWindow &uploadWindow() { return *uploadWindow_; }
    [[nodiscard]] QString memoHistoryText() const;

    // Buttons.
    void clearDisplayClicked();
    void restartClicked();
    void synchroniseClockClicked();
    void selfTestClicked();
    void addTagsClicked();
    void firmwareClicked();
    void clearEventsClicked();
    void saveLogClicked();
    void saveRawClicked();
    void toggleChartClicked();
    void crcTestClicked();
    void sendForAnalysisClicked();
    // Writes the monitor's log to path at once; false and the reason when it cannot.
    [[nodiscard]] bool saveLogTo(const QString &path, QString *error) const;
    // The line's raw bytes go to path from now until the capture is finished (by the button or by
    // closing the window); the file is replaced only then, as a whole. Failures go to the error box.
    void startRawCapture(const QString &path);
    void finishRawCapture();
    [[nodiscard]] bool capturingRaw() const { return rawCapture_ != nullptr; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    QWidget *buildInputsAndOutputs();
    QWidget *buildStatusPanels();
    QWidget *buildButtons();
    QLabel *addLabel(const char *name, QWidget *parent);
    void applyFamilyLayout();
    void openLine();
    void lineOpened(bool ok, const QString &error);
    void bytesReceived(const QByteArray &bytes);
    void displayTick();
    void mirrorModel();
    void mirrorItem(const QString &item, const QString &value);
    void sendCommand(const QString &command);
    void closeForPinError();
    void toggleTerminal();
    void feedUpload();
    void releasePort();

    TerminalWindow &terminal_;
    SteadyClock clock_;
    std::unique_ptr<MonitorCore> core_;
    MonitorLink link_;
    ResetsWindow *resets_ = nullptr;
    HealthChart *chart_ = nullptr;
    QString portName_;
    // The port name this window holds against the program's other windows.
    QString claimedPort_;
    bool reverseReset_ = false;
    bool qeb_ = false;
    bool closing_ = false;
    int switchKeys_ = 0;
    std::function<void(const QString &)> errorBox_;
    std::function<void()> firmwareHandler_;
    std::unique_ptr<AtomicSaveFile> rawCapture_;
    QTimer *displayTimer_ = nullptr;
    QHash<QString, QLabel *> labels_;      // by item name
    QHash<QString, QLabel *> iconLabels_;  // in<n>.state/arm/icon3, out<n>.state
    QHash<QString, QString> shown_;
    QProgressBar *csqGauge_ = nullptr;
    QProgressBar *historyUsage_ = nullptr;
    QPlainTextEdit *memoHistory_ = nullptr;
    QTableWidget *grid_ = nullptr;
    QWidget *panels_ = nullptr;
    QLabel *waitingBanner_ = nullptr;
    QLabel *notConfiguredBanner_ = nullptr;
    QLabel *receivedLabel_ = nullptr;
    QLabel *activityLabel_ = nullptr;
    QLabel *resetCaption_ = nullptr;
    QPushButton *syncButton_ = nullptr;
    QPushButton *selfTestButton_ = nullptr;
    QPushButton *tagsButton_ = nullptr;
    QPushButton *firmwareButton_ = nullptr;
    QPushButton *sendForAnalysisButton_ = nullptr;
    QLabel *labelTcpSent_ = nullptr;
    ServerUpload *upload_ = nullptr;
    UploadWindow *uploadWindow_ = nullptr;
    QPushButton *rawButton_ = nullptr;
};

}  // namespace kavdex
