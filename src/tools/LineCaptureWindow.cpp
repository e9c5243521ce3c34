/*
 * A dialog for the TIP-RING line test. begin clears the capture and opens the port through a
 * PortStream with RTS set from the reset flag. It then starts two timers that refresh the byte
 * count every 100 ms and the rate every second. Received bytes go into the LineCapture; saving
 * stops the stream, writes the WAV and closes the window. Every close passes through done, which
 * stops the timers and the stream.
 */
#include "tools/LineCaptureWindow.h"

#include "base/MessageBoxes.h"
#include "link/Port.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kavdex {

namespace {

constexpr int kCountPeriodMs = 100;
constexpr int kRatePeriodMs = 1000;

QLabel *addLabel(QGridLayout *grid, QWidget *parent, const QString &text, int row, int column,
                 const char *name = nullptr)
{
    auto *label = new QLabel(text, parent);
    if (name != nullptr)
        label->setObjectName(QLatin1String(name));
    grid->addWidget(label, row, column);
    return label;
}

}  // namespace

LineCaptureWindow::LineCaptureWindow(QWidget *parent)
    : QDialog(parent), stream_(QStringLiteral("LUPO TIP-RING TEST v1.0 (22050Hz)")),
      directory_(QCoreApplication::applicationDirPath()), now_([] { return QDateTime::currentDateTime(); }),
      errorBox_(showErrorBox), informationBox_(showInformationBox)
{
    setObjectName(QStringLiteral("TFormWave"));
    setWindowTitle(QStringLiteral("LUPO TIP-RING TEST v1.0 (22050Hz)"));
    auto *grid = new QGridLayout(this);
    addLabel(grid, this, QStringLiteral("Odebrano bajtow :"), 0, 0);
    count_ = addLabel(grid, this, QStringLiteral("0"), 0, 1, "LabelCount");
    addLabel(grid, this, QStringLiteral("( Maksimum 1.000.000 )"), 0, 2);
    addLabel(grid, this, QStringLiteral("Bajtow na sekunde :"), 1, 0);
    rate_ = addLabel(grid, this, QStringLiteral("0"), 1, 1, "LabelRate");
    // At 22050 one-bit samples a second and eight samples per byte, the firmware sends 22050 / 8 ≈
    // 2756 bytes a second, inside the range shown.
    addLabel(grid, this, QStringLiteral("( Wartosc oczekiwana : 2700-2800 )"), 1, 2);
    auto *save = new QPushButton(QStringLiteral("Zapisz dane do pliku"), this);
    save->setObjectName(QStringLiteral("ButtonSave"));
    grid->addWidget(save, 2, 0, 1, 3);
    connect(save, &QPushButton::clicked, this, &LineCaptureWindow::saveClicked);

    countTimer_ = new QTimer(this);
    countTimer_->setInterval(kCountPeriodMs);
    connect(countTimer_, &QTimer::timeout, this, &LineCaptureWindow::showCount);
    rateTimer_ = new QTimer(this);
    rateTimer_->setInterval(kRatePeriodMs);
    connect(rateTimer_, &QTimer::timeout, this, &LineCaptureWindow::showRate);

    connect(&stream_, &PortStream::received, this, &LineCaptureWindow::received);
    connect(&stream_, &PortStream::opened, this, [this] { opened_ = true; });
    connect(&stream_, &PortStream::failed, this, [this] {
        // Only a failure to open ends the showing; the port cannot fail later since nothing is written.
        if (!opened_)
            openFailed(stream_.portName());
    });
}

LineCaptureWindow::~LineCaptureWindow()
{
    stream_.stop();
}

void LineCaptureWindow::setNotices(Notice error, Notice information)
{
    errorBox_ = std::move(error);
    informationBox_ = std::move(information);
}

void LineCaptureWindow::runModal(const QString &portName, bool reverseReset)
{
    if (begin(portName, reverseReset))
        exec();
    // The stream is stopped whether exec ran or begin refused the port.
    stream_.stop();
}

bool LineCaptureWindow::begin(const QString &portName, bool reverseReset)
{
    // Resets what a previous showing left, namely the capture, the opened flag and both labels,
    // before the port starts.
    capture_.clear();
    opened_ = false;
    showCount();
    rate_->setText(QStringLiteral("0"));
    // The start callback sets RTS to the reset flag on the opened port and returns an empty
    // string, which lets the start go on.
    const QString refusal = stream_.start(portName, [reverseReset](const PortStreamContext &context) {
        context.port.setRts(reverseReset);
        return QString();
    });
    if (!refusal.isEmpty()) {
        // Another window of the program holds the port: its message names that window.
        errorBox_(parentWidget(), refusal);
        return false;
    }
    // The timers start only after the port is accepted, so a refused start leaves both labels at
    // 0.
    countTimer_->start();
    rateTimer_->start();
    return true;
}

void LineCaptureWindow::openFailed(const QString &portName)
{
    // Closing through reject runs done, which stops the timers and the stream; the box goes to the
    // parent because this window is closing.
    if (isVisible())
        reject();
    errorBox_(parentWidget(), QStringLiteral("Błąd otwarcia portu ") + portName);
}

void LineCaptureWindow::received(const QByteArray &bytes)
{
    // The capture drops any bytes past its capacity; the kept count is not used here.
    capture_.append(bytes);
}

void LineCaptureWindow::showCount()
{
    count_->setText(QString::number(capture_.count()));
}

void LineCaptureWindow::showRate()
{
    rate_->setText(QString::number(capture_.secondElapsed()));
}

void LineCaptureWindow::saveClicked()
{
    // Stopping first keeps the capture from growing while its bytes are written.
    stream_.stop();
    const LineCaptureSaved saved = saveLineCapture(directory_, now_(), capture_.bytes());
    (saved.ok ? informationBox_ : errorBox_)(this, saved.message);
    capture_.clear();
    accept();
}

void LineCaptureWindow::done(int result)
{
    countTimer_->stop();
    rateTimer_->stop();
    stream_.stop();
    QDialog::done(result);
}

}  // namespace kavdex
