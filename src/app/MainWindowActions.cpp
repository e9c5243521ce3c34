/*
 * Connects the main window's buttons to the configuration document, the communication window and
 * the helper windows. File actions go through the replaceable MainPrompts slots (question, notice,
 * file name, existence check), and standardPrompts fills those slots with the real dialogs. Link
 * actions go through runLink. It hands the action to an installed linkRunner_ when there is one.
 * Otherwise prepareComm fills the shared job_ with spans over the document's image and phone base,
 * and the communication window runs it. editorButtonClicked maps the names of editor widgets to
 * the handler methods.
 */
#include "app/MainWindow.h"

#include "app/AppLogging.h"
#include "app/MainMessages.h"
#include "base/MessageBoxes.h"
#include "link/CountersWindow.h"
#include "link/FirmwareWindow.h"
#include "link/LinkActionTable.h"
#include "link/MakerWebAddress.h"
#include "link/CommunicationWindow.h"
#include "monitor/HistoryExport.h"
#include "monitor/HistoryWindow.h"
#include "monitor/MonitorWindow.h"
#include "tools/HelpWindow.h"
#include "tools/SmsDescriptionsWindow.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace kavdex {

namespace {

// The message constants are UTF-8 byte strings; this turns them into QString for the dialogs.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Returns the chosen path, or an empty string when the dialog is cancelled or yields no file, and
// every caller takes an empty path as "do nothing". Saving uses AcceptSave with AnyFile so a new
// name can be typed; opening requires an existing file.
QString chooseFile(QWidget *parent, bool save, const QString &directory)
{
    QFileDialog dialog(parent, QString(), directory, utf8(kConfigFileFilter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The overwrite question is the program's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A name typed without a suffix gets ".orv" appended, so "abc" is saved as "abc.orv".
    dialog.setDefaultSuffix(QStringLiteral("orv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Error and Information use the shared boxes; Plain is a bare box with no icon and no title.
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

// The existence check is its own slot so saveFileClicked can ask the overwrite question before
// anything is written.
MainPrompts standardPrompts()
{
    MainPrompts prompts;
    prompts.ask = askOkCancel;
    prompts.notify = showNotice;
    prompts.fileName = chooseFile;
    prompts.fileExists = [](const QString &path) { return QFileInfo::exists(path); };
    return prompts;
}

// Notices appear one after another in list order, and each is a modal box through prompts_.notify.
void MainWindow::showNotices(const FileNotices &notices)
{
    for (const FileNotice &notice : notices)
        prompts_.notify(this, notice);
}

QString MainWindow::fileDialogDirectory() const
{
    return lastDirectory_;
}

void MainWindow::setCommunicationWindow(CommunicationWindow *comm)
{
    commWindow_ = comm;
}

// Requires commWindow_ to be set, since it is dereferenced without a check. The spans are rebuilt
// on each call from the document's current buffers, so the link reads into and writes from the
// image and phone base in place.
void MainWindow::prepareComm(int length)
{
    ConfigImage &image = document_.image();
    QByteArray &phoneBase = document_.phoneBase();
    job_.image = std::span<char>(image.data(), static_cast<size_t>(image.size()));
    job_.phoneBase = std::span<char>(phoneBase.data(), static_cast<size_t>(phoneBase.size()));
    job_.blockSize = length;
    job_.verify = model_.checked(model_.byName(QStringLiteral("cbVerify")));
    job_.qebMode = qebMode_;
    // Clears a stop request left over from an earlier session, so it does not end this one at
    // once.
    job_.stopRequested = false;
    commWindow_->setJob(&job_);
    commWindow_->setPortName(comPortName_);
    commWindow_->setReverseReset(reverseReset_);
}

// An installed linkRunner_ takes over completely and prepareComm is skipped. With neither a runner
// nor a communication window the result is false, and callers treat that as a failed session.
bool MainWindow::runLink(LinkAction action, int length)
{
    qCDebug(lcApp) << "session of action" << static_cast<int>(action) << "with block size" << length << "on"
                   << comPortName_;
    if (linkRunner_)
        return linkRunner_(action, length);
    if (!commWindow_)
        return false;
    prepareComm(length);
    return commWindow_->DoAction(action, 0);
}

void MainWindow::newConfigClicked()
{
    // Unsaved changes are confirmed first; cancelling leaves the document untouched.
    if (document_.checkModified() && !prompts_.ask(this, utf8(kAskModifiedNew)))
        return;
    document_.newConfiguration();
    refreshCaption();
}

void MainWindow::openFileClicked()
{
    if (document_.checkModified() && !prompts_.ask(this, utf8(kAskModifiedOpen)))
        return;
    const QString path = prompts_.fileName(this, false, fileDialogDirectory());
    if (path.isEmpty())
        return;
    // The directory is remembered as soon as a file is chosen, so the next dialog starts there
    // even if opening fails.
    lastDirectory_ = QFileInfo(path).absolutePath();
    const FileActionResult result = document_.open(path);
    appendServiceLines(result.log);
    refreshCaption();
    // History found in the file goes to the history window with the last session's event write
    // index, or 0 when there is no communication window.
    if (!result.history.isEmpty() && historyWindow_) {
        historyWindow_->setQebMode(qebMode_);
        historyWindow_->showFileHistory(result.history, commWindow_ ? commWindow_->eventWriteIndex() : 0,
                                        document_.configName());
    }
    // Notices come last, after the log, caption and history window are already up to date.
    showNotices(result.notices);
}

void MainWindow::saveFileClicked()
{
    const QString path = prompts_.fileName(this, true, fileDialogDirectory());
    if (path.isEmpty())
        return;
    // The dialog's own overwrite check is switched off in chooseFile, so the question is asked
    // here. Declining shows an information notice, and neither the file nor lastDirectory_
    // changes.
    if (prompts_.fileExists(path) && !prompts_.ask(this, utf8(kAskOverwrite))) {
        // The user's own choice, not a failure.
        prompts_.notify(this, FileNotice{FileNotice::Kind::Information, utf8(kSaveCancelled)});
        return;
    }
    lastDirectory_ = QFileInfo(path).absolutePath();
    const FileActionResult result = document_.save(path);
    appendServiceLines(result.log);
    refreshCaption();
    showNotices(result.notices);
    // The success message comes after any notices the save produced.
    if (result.ok)
        prompts_.notify(this, FileNotice{FileNotice::Kind::Information, utf8(kSaved)});
}

// The temp copy holds the image built from the form before the read. A failed read leaves the form
// as it was and takes no snapshot.
void MainWindow::readClicked()
{
    document_.buildImage();
    document_.takeTempCopy();
    if (!runLink(LinkAction::ReadConfiguration, linkActionBlockSize(LinkAction::ReadConfiguration, qebMode_)))
        return;
    document_.showImage();
    document_.takeSnapshot();
}

// A successful write opens the monitor window; a failed one opens nothing.
void MainWindow::writeClicked()
{
    document_.buildImage();
    if (runLink(LinkAction::WriteConfiguration, linkActionBlockSize(LinkAction::WriteConfiguration, qebMode_)))
        monitorClicked();
}

// The monitor takes the current port, reset polarity and mode on every open and starts with a
// cleared display.
void MainWindow::monitorClicked()
{
    if (!monitorWindow_)
        return;
    monitorWindow_->setPortName(comPortName_);
    monitorWindow_->setReverseReset(reverseReset_);
    monitorWindow_->setQebMode(qebMode_);
    monitorWindow_->clearDisplayClicked();
    monitorWindow_->open();
}

void MainWindow::clearPasswordClicked()
{
    if (!prompts_.ask(this, utf8(kAskClearPassword)))
        return;
    runLink(LinkAction::ClearPassword, linkActionBlockSize(LinkAction::ClearPassword, qebMode_));
}

void MainWindow::setHistoryWindow(HistoryWindow *history)
{
    historyWindow_ = history;
    // The history window asks for byteCount bytes, and a request larger than the image is cut to
    // the image size. A failed link gives nullopt; otherwise the bytes are read from the start of
    // the document's image.
    historyWindow_->setReadEventBuffer([this](qsizetype byteCount) -> std::optional<EventBufferRead> {
        const int length = static_cast<int>(std::min<qsizetype>(byteCount, document_.image().size()));
        if (!runLink(LinkAction::ReadEventBuffer, length))
            return std::nullopt;
        // The labels show the firmware and serial number of the module just read.
        return deviceEventBufferRead(QByteArrayView(document_.image().data(), length),
                                     commWindow_ ? commWindow_->eventWriteIndex() : 0,
                                     commWindow_ ? commWindow_->lastDevice() : DeviceInfo{});
    });
}

void MainWindow::historyClicked()
{
    if (!historyWindow_)
        return;
    historyWindow_->setQebMode(qebMode_);
    historyWindow_->exec();
}

void MainWindow::readCountersClicked()
{
    // Both windows are needed: the counters window runs the job that prepareComm sets up with the
    // counters block size.
    if (!countersWindow_ || !commWindow_)
        return;
    prepareComm(linkActionBlockSize(LinkAction::ReadCounters, qebMode_));
    countersWindow_->readAndShow();
}

void MainWindow::firmwareClicked()
{
    if (!firmwareWindow_ || !commWindow_)
        return;
    // The firmware window works on the job prepared here with the firmware upload block size.
    prepareComm(linkActionBlockSize(LinkAction::UploadFirmware, qebMode_));
    firmwareWindow_->exec();
}

void MainWindow::outputNamesHelpClicked()
{
    if (!helpWindow_)
        return;
    helpWindow_->prepare(kOutputNamesHelpTopic);
    helpWindow_->exec();
}

void MainWindow::smsDescriptionsClicked()
{
    if (smsDescriptionsWindow_)
        smsDescriptionsWindow_->exec();
}

void MainWindow::logoDoubleClicked()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + QLatin1String(kMakerWebAddress)));
}

// Returns true when the name matched and its handler ran, and false for any other name so the
// caller can handle it. The first match wins, and two names can share a handler, as the phone-base
// and control-number buttons do.
bool MainWindow::editorButtonClicked(const QString &name)
{
    const struct {
        const char *name;
        void (MainWindow::*handler)();
    } handlers[] = {
        {"Button5", &MainWindow::readCountersClicked},
        {"Image28", &MainWindow::outputNamesHelpClicked},
        {"Button3", &MainWindow::smsDescriptionsClicked},
        {"Image1", &MainWindow::logoDoubleClicked},
        {"BTNreset", &MainWindow::resetModuleClicked},
        {"cmpTabTemp", &MainWindow::compareWithTempCopyClicked},
        {"eepAsHexButton", &MainWindow::imageAsHexClicked},
        {"Button2", &MainWindow::objectLookupClicked},
        {"Button7", &MainWindow::lineTestClicked},
        {"Button9", &MainWindow::moduleTerminalClicked},
        {"ButtonLabelPrinter", &MainWindow::labelPrinterClicked},
        {"ButtonReadIntEep", &MainWindow::readInternalMemoryClicked},
        {"ButtonReadExtEep", &MainWindow::readExternalMemoryClicked},
        {"Button4", &MainWindow::holdFilterClicked},
        {"form2tab", &MainWindow::buildImageClicked},
        {"tab2form", &MainWindow::showImageClicked},
        {"storeEepTable", &MainWindow::takeSnapshotClicked},
        {"tab2temp", &MainWindow::takeTempCopyClicked},
        {"echo", &MainWindow::echoClicked},
        {"Button4kNumbers", &MainWindow::managePhonesClicked},
        {"ButtonManagePhones", &MainWindow::managePhonesClicked},
        {"Button56numbers", &MainWindow::controlNumbersClicked},
        {"ButtonAddPhones", &MainWindow::controlNumbersClicked},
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
