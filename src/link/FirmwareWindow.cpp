/*
 * A dialog for choosing a firmware file, showing the version and platform read from its name, and
 * starting an ask or upload session. The chosen file lives in source_ across showings of the
 * dialog. runSession copies it into the communication window's job, runs the action, then copies
 * back the file name, which a failed read clears, and closes the dialog. The file chooser and the
 * help action are both std::function members, so either can be replaced from outside.
 */
#include "link/FirmwareWindow.h"

#include "base/ScreenFit.h"
#include "link/FirmwareImage.h"
#include "link/PlatformCode.h"
#include "link/CommunicationWindow.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavdex {

// Builds the toolbar and the log. The default chooser opens a file dialog filtered to *.bin;
// setFileChooser can replace it.
FirmwareWindow::FirmwareWindow(CommunicationWindow &comm, QWidget *parent) : QDialog(parent), comm_(comm)
{
    setObjectName(QStringLiteral("firmwareForm"));
    setWindowTitle(QStringLiteral("Firmware updater"));
    resizeWithinScreen(*this, QSize(560, 360));
    auto *layout = new QVBoxLayout(this);
    auto *toolbar = new QHBoxLayout;
    const auto button = [this, toolbar](const char *text, const char *name) {
        auto *pushButton = new QPushButton(QString::fromUtf8(text), this);
        pushButton->setObjectName(QLatin1String(name));
        // With autoDefault off, none of the buttons becomes the dialog's default button pressed by
        // Enter.
        pushButton->setAutoDefault(false);
        toolbar->addWidget(pushButton);
        return pushButton;
    };
    QPushButton *open = button("&Otwórz plik", "OpenButton");
    QPushButton *ask = button("&Spytaj o wersję", "AskButton");
    uploadButton_ = button("&Wgraj firmware", "UploadButton");
    helpButton_ = button("&Pomoc", "HelpButton");
    // Help starts disabled and is enabled only by setHelp with a non-empty function.
    helpButton_->setEnabled(false);
    helpButton_->setToolTip(QStringLiteral("Pomoc nie jest dostępna"));
    QPushButton *close = button("&Zamknij", "CloseButton");
    toolbar->addStretch();
    layout->addLayout(toolbar);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo1);

    chooseFile_ = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Pliki binarne"), QString(), QStringLiteral("*.bin"));
    };
    connect(open, &QPushButton::clicked, this, &FirmwareWindow::openClicked);
    connect(ask, &QPushButton::clicked, this, &FirmwareWindow::askFirmwareClicked);
    connect(uploadButton_, &QPushButton::clicked, this, &FirmwareWindow::uploadClicked);
    // This call is reachable only while the button is enabled, which setHelp ties to showHelp_
    // being set.
    connect(helpButton_, &QPushButton::clicked, this, [this] { showHelp_(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void FirmwareWindow::setHelp(std::function<void()> showHelp)
{
    showHelp_ = std::move(showHelp);
    // An empty function disables the button again and restores the "no help" tooltip.
    helpButton_->setEnabled(static_cast<bool>(showHelp_));
    helpButton_->setToolTip(showHelp_ ? QStringLiteral("Pliki firmware i wgrywanie")
                                      : QStringLiteral("Pomoc nie jest dostępna"));
}

void FirmwareWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing starts with an empty log. Upload is enabled only when a file was kept from an
    // earlier choice.
    Memo1->clear();
    const bool kept = !source_.fileName.isEmpty();
    uploadButton_->setEnabled(kept);
    if (kept)
        logChosenFile();
}

void FirmwareWindow::logChosenFile()
{
    Memo1->appendPlainText(QStringLiteral("Wybrany plik z oprogramowanie urządzenia:"));
    Memo1->appendPlainText(source_.fileName);
}

void FirmwareWindow::openClicked()
{
    // The log is cleared even when the dialog is cancelled. An empty path leaves source_ and the
    // upload button as they were.
    Memo1->clear();
    const QString path = chooseFile_();
    if (!path.isEmpty())
        openFile(path);
}

// Version and platform come from the file name, not its contents. An unsupported platform logs an
// error but does not disable the upload button.
void FirmwareWindow::openFile(const QString &path)
{
    source_.fileName = path;
    logChosenFile();
    const FirmwareTarget target = firmwareTargetFromName(path);
    Memo1->appendPlainText(QStringLiteral("Wersja firmware    : ") + firmwareVersionText(target.version));
    // The target always follows the file, so that the platform match of the upload refuses a
    // file of an unknown platform even while the button is still enabled from an earlier file.
    source_.target = target;
    if (isSupportedPlatform(target.platform)) {
        Memo1->appendPlainText(
            QStringLiteral("Platforma docelowa : %1 - %2").arg(target.platform).arg(platformName(target.platform)));
        uploadButton_->setEnabled(true);
    } else {
        Memo1->appendPlainText(QStringLiteral("Platforma docelowa : %1").arg(target.platform));
        Memo1->appendPlainText(QStringLiteral("Błąd: zły plik firmare !"));
    }
}

void FirmwareWindow::runSession(LinkAction action)
{
    TransferJob &job = comm_.job();
    job.firmware = source_;
    // Runs the session synchronously with 0 as the second argument; the job is read back only
    // after it returns.
    comm_.DoAction(action, 0);
    // A file that could not be read is forgotten by the session.
    source_.fileName = job.firmware.fileName;
    close();
}

void FirmwareWindow::askFirmwareClicked()
{
    runSession(LinkAction::AskFirmware);
}

void FirmwareWindow::uploadClicked()
{
    runSession(LinkAction::UploadFirmware);
}

}  // namespace kavdex
