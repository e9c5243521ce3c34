#pragma once

#include "link/PortStream.h"
#include "tools/LineCapture.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QLabel;
class QTimer;

namespace kavdex {

// The TIP-RING line test: collects what the test firmware streams on the window's own port,
// shows the count and the rate, and saves the capture as a WAV file.
class LineCaptureWindow final : public QDialog {
    Q_OBJECT
public:
    using Notice = std::function<void(QWidget *parent, const QString &text)>;

    explicit LineCaptureWindow(QWidget *parent = nullptr);
    ~LineCaptureWindow() override;

    // Where the files go (the program's directory unless set) and the time that names them.
    void setDirectory(const QString &directory) { directory_ = directory; }
    void setLocalTime(std::function<QDateTime()> now) { now_ = std::move(now); }
    // The boxes (tests answer them).
    void setNotices(Notice error, Notice information);
    [[nodiscard]] PortStream &stream() { return stream_; }

    // The main window's button: opens the port with RTS on exactly when the reset is reversed,
    // shows the window modally, closes the port afterwards.
    void runModal(const QString &portName, bool reverseReset);
    // The same without the modal loop: false (and the error box) when the port is refused.
    bool begin(const QString &portName, bool reverseReset);

    [[nodiscard]] const LineCapture &capture() const { return capture_; }
    // The 100 ms and 1 s displays.
    void showCount();
    void showRate();
    void saveClicked();

protected:
    void done(int result) override;

private:
    void received(const QByteArray &bytes);
    void openFailed(const QString &portName);

    LineCapture capture_;
    PortStream stream_;
    bool opened_ = false;
    QString directory_;
    std::function<QDateTime()> now_;
    Notice errorBox_;
    Notice informationBox_;
    QLabel *count_ = nullptr;
    QLabel *rate_ = nullptr;
    QTimer *countTimer_ = nullptr;
    QTimer *rateTimer_ = nullptr;
};

}  // namespace kavdex
