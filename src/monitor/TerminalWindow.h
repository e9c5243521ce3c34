#pragma once

#include "monitor/MonitorLink.h"
#include "monitor/TerminalAlgorithms.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;

namespace kavdex {

struct TerminalFeed;

// What the terminal asks of the monitor it rides on.
struct TerminalHost {
    std::function<void(std::vector<MonitorLink::Write>)> send;  // through the monitor's port
    std::function<void(const QString &)> logLine;               // into the monitor's log
    std::function<QStringList()> logCopy;                       // the log, oldest line first
    std::function<void()> showMonitor;
    std::function<void()> closeMonitor;
};

// "ORVEL debug terminal 1.1": the monitor's raw lines, commands to the module, a search in
// a copy of the monitor's log and two small converters.
class TerminalWindow final : public QDialog {
    Q_OBJECT
public:
    explicit TerminalWindow(QWidget *parent = nullptr);

    void setHost(TerminalHost host) { host_ = std::move(host); }
    // Lines for the log memo, with its 5000-line rule.
    void appendLog(const QStringList &lines);
    // Trims the log memo to about one screen, as the monitor does before each batch.
    void trimLog();
    // The status grid, the GPS memo and the two check boxes follow the monitor's feed.
    void mirror(TerminalFeed &feed);
    [[nodiscard]] bool showAll() const;
    [[nodiscard]] bool showGps() const;

    // Buttons.
    void sendCommandFieldClicked();
    void sendSmsBodyClicked();
    void sendCommandEditClicked();
    void sendByteClicked();
    void nmeaChecksumClicked();
    void textToHexClicked();
    void searchClicked();
    void searchFromTopClicked();
    void fillCopyMemoClicked();

    [[nodiscard]] const TerminalLogMemo &logMemo() const { return logModel_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildCommands();
    QWidget *buildMemos();
    QWidget *buildTools();
    void logHeader();
    void send(std::vector<MonitorLink::Write> writes);

    TerminalHost host_;
    TerminalLogMemo logModel_;
    TerminalSearch search_;
    QPlainTextEdit *logMemo_ = nullptr;
    QPlainTextEdit *copyMemo_ = nullptr;
    QPlainTextEdit *gpsMemo_ = nullptr;
    QTableWidget *statusGrid_ = nullptr;
    QLineEdit *commandField_ = nullptr;
    QLineEdit *smsBodyField_ = nullptr;
    QLineEdit *commandEdit_ = nullptr;
    QLineEdit *byteField_ = nullptr;
    QLineEdit *searchField_ = nullptr;
    QListWidget *keywordList_ = nullptr;
    QLineEdit *hexInput_ = nullptr;
    QLineEdit *hexOutput_ = nullptr;
    QCheckBox *crlfBox_ = nullptr;
    QCheckBox *showAllBox_ = nullptr;
    QCheckBox *showGpsBox_ = nullptr;
    QLabel *progressPanel_ = nullptr;
};

}  // namespace kavdex
