#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTimer;

namespace kavdex {

class ServerUpload;

// The monitor's data-upload window: the technician's phone number starts a run of posts to
// the collection server, and the same button stops it.
class UploadWindow final : public QDialog {
    Q_OBJECT
public:
    explicit UploadWindow(ServerUpload &upload, QWidget *parent = nullptr);

    void startStopClicked();
    // The 100 ms refresh of the button's caption.
    void refreshCaption();

    [[nodiscard]] QLineEdit *phoneField() const { return phone_; }
    [[nodiscard]] QPushButton *startStopButton() const { return startStop_; }

private:
    ServerUpload &upload_;
    QLineEdit *phone_ = nullptr;
    QPushButton *startStop_ = nullptr;
    QTimer *timer_ = nullptr;
};

}  // namespace kavdex
