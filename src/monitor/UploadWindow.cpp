/*
 * A small dialog that starts or stops a ServerUpload run. The window owns no upload state: it asks
 * upload_ whether a run is active, and a 100 ms timer keeps the button caption in line with that
 * answer even when the run ends on its own.
 */
#include "monitor/UploadWindow.h"

#include "monitor/ServerUpload.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kavdex {

namespace {
constexpr int kCaptionPeriodMs = 100;
}

// upload_ is a reference, so the ServerUpload must outlive this dialog.
UploadWindow::UploadWindow(ServerUpload &upload, QWidget *parent) : QDialog(parent), upload_(upload)
{
    setObjectName(QStringLiteral("Tuwin"));
    setWindowTitle(QStringLiteral("Wyślij dane do analizy"));
    phone_ = new QLineEdit(this);
    phone_->setObjectName(QStringLiteral("EditPhone"));
    // The field cannot hold more than kUploadPhoneFieldLength characters.
    phone_->setMaxLength(kUploadPhoneFieldLength);
    startStop_ = new QPushButton(this);
    startStop_->setObjectName(QStringLiteral("ButtonStartStop"));
    auto *close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setObjectName(QStringLiteral("ButtonClose"));
    connect(startStop_, &QPushButton::clicked, this, &UploadWindow::startStopClicked);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(startStop_);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Wprowadź swój numer telefonu (minumum 9 cyfr):"), this));
    layout->addWidget(phone_);
    layout->addLayout(buttons);

    timer_ = new QTimer(this);
    timer_->setInterval(kCaptionPeriodMs);
    connect(timer_, &QTimer::timeout, this, &UploadWindow::refreshCaption);
    timer_->start();
    // Called once at once, so the button has a caption before the first tick.
    refreshCaption();
}

// A running upload is stopped and the dialog accepted. Otherwise a start is tried with the typed
// number, and the dialog stays open when start returns false.
void UploadWindow::startStopClicked()
{
    if (upload_.sending()) {
        upload_.stop();
        accept();
    } else if (upload_.start(phone_->text())) {
        accept();
    }
    refreshCaption();
}

void UploadWindow::refreshCaption()
{
    startStop_->setText(upload_.sending() ? QStringLiteral("Przerwij wysyłanie")
                                          : QStringLiteral("Rozpocznij wysyłanie"));
}

}  // namespace kavdex
