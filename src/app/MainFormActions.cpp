/*
 * Carries out the main window's toolbar and editor-button actions. File actions ask, pick paths
 * and report only through MainPrompts, so tests can swap in their own answers. Device actions go
 * through runLink, which calls an injected LinkRunner if there is one; otherwise it gives the
 * communication window the document's buffers and starts a session. Reading copies the device
 * image into the document and then refreshes the editor, while writing and clearing the password
 * only send. editorButtonClicked sends a click to a handler chosen by the control's objectName.
 */
#include "app/MainForm.h"

#include "app/MainMessages.h"
#include "base/MessageBoxes.h"
#include "link/CounterForm.h"
#include "link/FirmwareForm.h"
#include "link/MakerWebAddress.h"
#include "link/SerialCommForm.h"
#include "monitor/HistoryExport.h"
#include "monitor/HistoryForm.h"
#include "tools/HelpForm.h"
#include "tools/SmsDescriptionForm.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace kavdex {

namespace {

QString utf8(const char *text) { return QString::fromUtf8(text); }

// Returns the chosen path, or an empty string when the dialog is cancelled. Opening accepts only
// an existing file; saving accepts any name.
QString chooseFile(QWidget *parent, bool save, const QString &directory)
{
    QFileDialog dialog(parent, QString(), directory, utf8(kConfigFileFilter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The overwrite question is the program's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A typed name without a suffix gets .orv appended.
    dialog.setDefaultSuffix(QStringLiteral("orv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Plain notices get a box with no icon and an empty title.
void showNotice(QWidget *parent, const FileNotice &notice)
{
    switch (notice.kind) {
    case FileNotice::Kind::Error:
        showErrorBox(parent, notice.text);
        break;
    case FileNotice::Kind::Information:
        showInformationBox(parent, notice.text);
        break;
    case FileNotice::Kind::Plain:
        QMessageBox(QMessageBox::NoIcon, QString(), notice.text, QMessageBox::Ok, parent).exec();
        break;
    }
}

}  // namespace

// Connects each prompt to a real dialog; tests replace the whole struct through setPrompts.
MainPrompts standardPrompts()
{
    MainPrompts prompts;
    prompts.ask = askOkCancel;
    prompts.notify = showNotice;
    prompts.fileName = chooseFile;
    prompts.fileExists = [](const QString &path) { return QFileInfo::exists(path); };
    return prompts;
}

void TForm1::showNotices(const FileNotices &notices)
{
    for (const FileNotice &notice : notices)
        prompts_.notify(this, notice);
}

QString TForm1::fileDialogDirectory() const { return lastDirectory_; }

void TForm1::setCommForm(TSerialCommForm *comm)
{
    commForm_ = comm;
}

// The job's spans borrow the document's image and phone-base storage rather than copying it, so
// the job must be prepared again before each session. Callers make sure commForm_ is not null.
void TForm1::prepareComm(int length)
{
    ConfigImage &image = document_.image();
    QByteArray &phoneBase = document_.phoneBase();
    job_.image = std::span<char>(image.data(), static_cast<size_t>(image.size()));
    job_.phoneBase = std::span<char>(phoneBase.data(), static_cast<size_t>(phoneBase.size()));
    job_.blockSize = length;
    // Verification follows the cbVerify control in the editor model.
    job_.verify = model_.checked(model_.byName(QStringLiteral("cbVerify")));
    job_.qebMode = qebMode_;
    // Clears any earlier stop request so it cannot cancel the new session.
    job_.stopRequested = false;
    commForm_->setJob(&job_);
    commForm_->setPortName(comPortName_);
    commForm_->setReverseReset(reverseReset_);
}

// An injected runner takes the place of the communication window entirely. Without either one,
// every device action fails with false.
bool TForm1::runLink(LinkAction action, int length)
{
    if (linkRunner_)
        return linkRunner_(action, length);
    if (!commForm_)
        return false;
    prepareComm(length);
    return commForm_->DoAction(action, 0);
}

void TForm1::newConfigClick()
{
    // Asks only when the document is modified; a cancel leaves it as it is.
    if (document_.checkModified() && !prompts_.ask(this, utf8(kAskModifiedNew)))
        return;
    document_.newConfiguration();
    refreshCaption();
}

void TForm1::openFileButtonClick()
{
    if (document_.checkModified() && !prompts_.ask(this, utf8(kAskModifiedOpen)))
        return;
    const QString path = prompts_.fileName(this, false, fileDialogDirectory());
    if (path.isEmpty())
        return;
    // The next file dialog opens in the directory of the last file chosen.
    lastDirectory_ = QFileInfo(path).absolutePath();
    const FileActionResult result = document_.open(path);
    appendServiceLines(result.log);
    refreshCaption();
    // A history stored in the file opens in the history window only when it is not empty and the
    // window was set; the write index is 0 without a communication window.
    if (!result.history.isEmpty() && historyForm_) {
        historyForm_->setQebMode(qebMode_);
        historyForm_->showFileHistory(result.history, commForm_ ? commForm_->eventWriteIndex() : 0,
                                      document_.configName());
    }
    showNotices(result.notices);
}

void TForm1::saveFileButtonClick()
{
    const QString path = prompts_.fileName(this, true, fileDialogDirectory());
    if (path.isEmpty())
        return;
    // The program asks about overwriting itself because the dialog's own question is turned off.
    // Declining shows an error notice and writes nothing.
    if (prompts_.fileExists(path) && !prompts_.ask(this, utf8(kAskOverwrite))) {
        prompts_.notify(this, FileNotice{FileNotice::Kind::Error, utf8(kSaveCancelled)});
        return;
    }
    lastDirectory_ = QFileInfo(path).absolutePath();
    const FileActionResult result = document_.save(path);
    appendServiceLines(result.log);
    refreshCaption();
    showNotices(result.notices);
    // The success box comes after any notices from the save, and only when the save reports ok.
    if (result.ok)
        prompts_.notify(this, FileNotice{FileNotice::Kind::Information, utf8(kSaved)});
}

void TForm1::ReadButtonClick()
{
    // The form's state goes into the image and is copied aside before the device overwrites the
    // image. On failure the editor is not refreshed and no snapshot is taken.
    document_.buildImage();
    document_.takeTempCopy();
    if (!runLink(LinkAction::ReadConfiguration, kConfigTransferLength))
        return;
    document_.showImage();
    document_.takeSnapshot();
}

void TForm1::writeButtonClick()
{
    // The image is rebuilt from the form so the device gets the edited values; the session's
    // result is not used.
    document_.buildImage();
    runLink(LinkAction::WriteConfiguration, kConfigTransferLength);
}

void TForm1::clearPassButtonClick()
{
    // Declining the question sends nothing to the device.
    if (!prompts_.ask(this, utf8(kAskClearPassword)))
        return;
    runLink(LinkAction::ClearPassword, kConfigTransferLength);
}

void TForm1::setHistoryForm(ThistoryForm *history)
{
    historyForm_ = history;
    // The read length is capped at the image size; a request for 9000 bytes with an 8192-byte
    // image reads 8192. A failed session gives nullopt.
    historyForm_->setReadEventBuffer([this](qsizetype byteCount) -> std::optional<EventBufferRead> {
        const int length = static_cast<int>(std::min<qsizetype>(byteCount, document_.image().size()));
        if (!runLink(LinkAction::ReadEventBuffer, length))
            return std::nullopt;
        // The labels show the firmware and serial number of the module just read.
        return deviceEventBufferRead(QByteArrayView(document_.image().data(), length),
                                     commForm_ ? commForm_->eventWriteIndex() : 0,
                                     commForm_ ? commForm_->lastDevice() : DeviceInfo{});
    });
}

void TForm1::historyButtonClick()
{
    if (!historyForm_)
        return;
    historyForm_->setQebMode(qebMode_);
    historyForm_->exec();
}

// The counter window reads through the communication window, so the job is prepared first. Both
// windows must be set.
void TForm1::Button5Click()
{
    if (!counterForm_ || !commForm_)
        return;
    prepareComm(kConfigTransferLength);
    counterForm_->ReadAndShow();
}

void TForm1::ToolButton2Click()
{
    if (!firmwareForm_ || !commForm_)
        return;
    // The firmware window also uses the communication window's job, prepared here with the
    // configuration length.
    prepareComm(kConfigTransferLength);
    firmwareForm_->exec();
}

void TForm1::Image28Click()
{
    if (!helpForm_)
        return;
    helpForm_->prepare(kOutputNamesHelpTopic);
    helpForm_->exec();
}

void TForm1::Button3Click()
{
    if (smsDescriptionForm_)
        smsDescriptionForm_->exec();
}

void TForm1::Image1DblClick()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + QLatin1String(kMakerWebAddress)));
}

// Looks for an exact objectName match and calls the member function on this window. It returns
// false when no name matches, so the caller can deal with the click some other way.
bool TForm1::editorButtonClicked(const QString &name)
{
    const struct {
        const char *name;
        void (TForm1::*handler)();
    } handlers[] = {
        {"Button5", &TForm1::Button5Click},
        {"Image28", &TForm1::Image28Click},
        {"Button3", &TForm1::Button3Click},
        {"Image1", &TForm1::Image1DblClick},
        {"BTNreset", &TForm1::BTNresetClick},
        {"cmpTabTemp", &TForm1::cmpTabTempClick},
        {"eepAsHexButton", &TForm1::eepAsHexButtonClick},
        {"Button2", &TForm1::Button2Click},
        {"ButtonReadIntEep", &TForm1::ButtonReadIntEepClick},
        {"ButtonReadExtEep", &TForm1::ButtonReadExtEepClick},
        {"Button4", &TForm1::Button4Click},
        {"form2tab", &TForm1::form2tabClick},
        {"tab2form", &TForm1::tab2formClick},
        {"storeEepTable", &TForm1::storeEepTableClick},
        {"tab2temp", &TForm1::tab2tempClick},
        {"echo", &TForm1::echoClick},
    };
    for (const auto &entry : handlers) {
        if (name == QLatin1String(entry.name)) {
            (this->*entry.handler)();
            return true;
        }
    }
    return false;
}

}  // namespace kavdex
