#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;

namespace kavdex {

class CommunicationWindow;

// "Potwierdź parametry": the SIM PIN and the target number of one SMS, sent through the modem
// of the module on the communication window's port.
class ModemWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ModemWindow(CommunicationWindow &comm, QWidget *parent = nullptr);

    // The SMS manager's send: opens the port and asks for PIN and number; when the port does not
    // open, says so instead.
    void offer(const QString &smsText);
    void setSmsText(const QString &text);
    [[nodiscard]] const QString &smsText() const { return smsText_; }

    // How a failure to open the port is shown (an error box; tests replace it).
    void setErrorBox(std::function<void(QWidget *, const QString &)> box) { errorBox_ = std::move(box); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void sendClicked();

    CommunicationWindow &comm_;
    QLabel *portLabel_ = nullptr;
    QLabel *smsLabel_ = nullptr;
    QLineEdit *EditModemPin = nullptr;
    QLineEdit *EditModemTargetPhone = nullptr;
    QString smsText_;
    std::function<void(QWidget *, const QString &)> errorBox_;
};

}  // namespace kavdex
