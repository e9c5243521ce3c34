/*
 * Service-page actions. Reset and echo run as port jobs on portJobs_: each closure opens the port
 * and returns an error text, which is empty on success. Raw memory reads are dumped into memo2_
 * and a Dump.txt file. The other buttons open tool windows, or fill editor fields from the object
 * lookup.
 */
#include "app/MainWindow.h"

#include "app/MainMessages.h"
#include "base/MessageBoxes.h"
#include "app/ModuleReset.h"
#include "app/ServiceDumps.h"
#include "base/ModuleMemoryMap.h"
#include "base/TickClock.h"
#include "config/EditorModel.h"
#include "link/LinkActionTable.h"
#include "link/Port.h"
#include "link/PortJobRunner.h"
#include "tools/LabelPrinterWindow.h"
#include "tools/LineCaptureWindow.h"
#include "tools/ModuleTerminalWindow.h"
#include "tools/ObjectLookupWindow.h"
#include "tools/ObjectLookup.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace kavdex {

namespace {

constexpr const char *kEcho = "ECHO\r";

}  // namespace

void MainWindow::resetModuleClicked()
{
    const bool reverse = reverseReset_;
    // The reverse flag is copied when the button is clicked, so the job uses the setting of that
    // moment.
    portJobs_->start(comPortName_, [this, reverse](Port &port, TickClock &clock) {
        if (QString error = openForJob(port); !error.isEmpty())
            return error;
        // Log lines are posted to the window with a queued call, so log() runs in the window's
        // thread whichever thread the job runs in.
        const auto logLine = [this](const QString &line) {
            QMetaObject::invokeMethod(
                this, [this, line] { log(line); }, Qt::QueuedConnection);
        };
        // A failed reset returns a Polish "write error on port" text followed by the port name.
        if (!resetModule(port, clock, reverse, logLine))
            return QStringLiteral("Błąd zapisu do portu ") + port.name();
        return QString();
    });
}

void MainWindow::echoClicked()
{
    portJobs_->start(comPortName_, [](Port &port, TickClock &) {
        if (QString error = openForJob(port); !error.isEmpty())
            return error;
        return port.write(kEcho) ? QString() : QStringLiteral("Błąd zapisu do portu ") + port.name();
    });
}

void MainWindow::compareWithTempCopyClicked()
{
    // Each difference from the temp copy gets its own plain box, one after another.
    for (const QString &difference : document_.differences())
        prompts_.notify(this, FileNotice{FileNotice::Kind::Plain, difference});
}

void MainWindow::imageAsHexClicked()
{
    // The image is rebuilt from the form first, so the dump shows the current field values.
    document_.buildImage();
    appendServiceLines(imageHexDump(document_.image()));
}

void MainWindow::objectLookupClicked()
{
    if (objectLookupWindow_)
        objectLookupWindow_->exec();
}

void MainWindow::lineTestClicked()
{
    if (lineCaptureWindow_)
        lineCaptureWindow_->runModal(comPortName_, reverseReset_);
}

void MainWindow::moduleTerminalClicked()
{
    if (!moduleTerminalWindow_)
        return;
    moduleTerminalWindow_->setPortName(comPortName_);
    moduleTerminalWindow_->exec();
}

void MainWindow::labelPrinterClicked()
{
    if (labelPrinterWindow_)
        labelPrinterWindow_->exec();
}

void MainWindow::serialNumberEntered()
{
    auto *serial = qobject_cast<QLineEdit *>(editorWidget(QStringLiteral("EditSerial")));
    // Nothing happens without the serial edit, or when its text does not start a lookup.
    if (!serial || !startsObjectLookup(serial->text()))
        return;
    const QStringList objects = objectLookupWindow_ ? objectLookupWindow_->objectList() : QStringList();
    const ObjectLookupResult result = lookUpObject(serial->text(), objects);
    appendServiceLines(result.log);
    if (result.object)
        model_.setText(model_.byName(QStringLiteral("fOBJECT")), *result.object);
    // A found PIN goes into both the PIN field and the password field.
    if (result.pin) {
        model_.setText(model_.byName(QStringLiteral("fPIN")), *result.pin);
        model_.setText(model_.byName(QStringLiteral("fPASSWORD")), *result.pin);
    }
}

void MainWindow::readInternalMemoryClicked()
{
    // The raw read lands in the document's image, which is then dumped over the internal memory
    // size.
    if (runLink(LinkAction::ReadInternalMemory, linkActionBlockSize(LinkAction::ReadInternalMemory, qebMode_)))
        dumpMemory(kInternalMemorySize);
}

void MainWindow::readExternalMemoryClicked()
{
    if (runLink(LinkAction::ReadExternalMemory, linkActionBlockSize(LinkAction::ReadExternalMemory, qebMode_)))
        dumpMemory(kExternalMemorySize);
}

void MainWindow::dumpMemory(int length)
{
    memo2_->clear();
    // With no dump directory set, the process's current directory is used.
    const QString directory = dumpDirectory_.isEmpty() ? QDir::currentPath() : dumpDirectory_;
    const QByteArrayView bytes(document_.image().data(), document_.image().size());
    memo2Lines(writeMemoryDump(directory, memoryDumpLines(bytes, length)));
}

void MainWindow::memo2Lines(const QStringList &lines)
{
    for (const QString &line : lines)
        memo2_->appendPlainText(line);
}

void MainWindow::holdFilterClicked()
{
    const auto text = [this](const char *name) {
        auto *edit = qobject_cast<QLineEdit *>(editorWidget(QLatin1String(name)));
        return edit ? edit->text() : QString();
    };
    // nullopt means an input is not a number and shows an error box. A missing edit counts as
    // empty text.
    const std::optional<QStringList> lines = holdFilter_.press(text("Edit1"), text("Edit2"));
    if (!lines) {
        prompts_.notify(this, FileNotice{FileNotice::Kind::Error, QString::fromUtf8(kNotANumber)});
        return;
    }
    memo2Lines(*lines);
}

}  // namespace kavdex
