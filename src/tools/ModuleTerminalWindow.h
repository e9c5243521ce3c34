#pragma once

#include "link/PortStream.h"
#include "tools/ModuleTerminal.h"

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace kavdex {

// The module terminal: its own port to the module, a reset at opening, then every key typed
// into its log goes to the module's modem as a framed command; what the module says is logged.
class ModuleTerminalWindow final : public QDialog {
    Q_OBJECT
public:
    using Notice = std::function<void(QWidget *parent, const QString &text)>;

    explicit ModuleTerminalWindow(QWidget *parent = nullptr);
    ~ModuleTerminalWindow() override;

    // The port the terminal opens (the main window's port name).
    void setPortName(const QString &name) { portName_ = name; }
    void setErrorBox(Notice box) { errorBox_ = std::move(box); }
    [[nodiscard]] PortStream &stream() { return stream_; }
    [[nodiscard]] ModuleTerminalState state() const { return state_; }
    [[nodiscard]] QPlainTextEdit *log() const { return log_; }

    void openClicked();
    void closeClicked();
    void clearLogClicked();
    // A key typed into the log; false when the terminal does not send it.
    bool keyTyped(int qtKey);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void enterState(ModuleTerminalState state);
    void addLine(const QString &line);

    PortStream stream_;
    QString portName_;
    ModuleTerminalState state_ = ModuleTerminalState::Closed;
    Notice errorBox_;
    QPlainTextEdit *log_ = nullptr;
    QPushButton *open_ = nullptr;
    QPushButton *close_ = nullptr;
};

}  // namespace kavdex
