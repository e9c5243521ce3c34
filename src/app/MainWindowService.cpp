#include "app/MainWindow.h"

#include "app/MainMessages.h"
#include "base/MessageBoxes.h"
#include "app/ModuleReset.h"
#include "app/ServiceDumps.h"
#include "base/TickClock.h"
#include "config/EditorModel.h"
#include "link/Port.h"
#include "link/PortFactory.h"
#include "tools/ObjectLookupWindow.h"
#include "tools/ObjectLookup.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace kavdex {

namespace {

constexpr const char *kEcho = "ECHO\r";

// Runs `work` on a port of the current name with the given clock (or a steady one).
template <typename Work>
void withPort(const QString &name, TickClock *clock, Work work)
{
    SteadyClock steady;
    TickClock &used = clock ? *clock : steady;
    const std::unique_ptr<Port> port = makePort(name, used);
    if (port)
        work(*port, used);
    if (port && port->isOpen())
        port->close();
}

}  // namespace

void MainWindow::resetModuleClicked()
{
    withPort(comPortName_, clock_, [this](Port &port, TickClock &clock) {
        resetModule(port, clock, reverseReset_, [this](const QString &line) { log(line); });
    });
}

void MainWindow::echoClicked()
{
    withPort(comPortName_, clock_, [](Port &port, TickClock &) {
        QString error;
        if (port.isOpen() || port.open(&error))
            (void)port.write(kEcho);
    });
}

void MainWindow::compareWithTempCopyClicked()
{
    for (const QString &difference : document_.differences())
        prompts_.notify(this, FileNotice{FileNotice::Kind::Plain, difference});
}

void MainWindow::imageAsHexClicked()
{
    document_.buildImage();
    appendServiceLines(imageHexDump(document_.image()));
}

void MainWindow::objectLookupClicked()
{
    if (objectLookupWindow_)
        objectLookupWindow_->exec();
}

void MainWindow::serialNumberEntered()
{
    auto *serial = qobject_cast<QLineEdit *>(editorWidget(QStringLiteral("EditSerial")));
    if (!serial || !startsObjectLookup(serial->text()))
        return;
    const QStringList objects = objectLookupWindow_ ? objectLookupWindow_->objectList() : QStringList();
    const ObjectLookupResult result = lookUpObject(serial->text(), objects);
    appendServiceLines(result.log);
    if (result.object)
        model_.setText(model_.byName(QStringLiteral("fOBJECT")), *result.object);
    if (result.pin) {
        model_.setText(model_.byName(QStringLiteral("fPIN")), *result.pin);
        model_.setText(model_.byName(QStringLiteral("fPASSWORD")), *result.pin);
    }
}

void MainWindow::readInternalMemoryClicked()
{
    if (runLink(LinkAction::ReadInternalMemory, kInternalMemoryLength))
        dumpMemory(kInternalMemoryLength);
}

void MainWindow::readExternalMemoryClicked()
{
    if (runLink(LinkAction::ReadExternalMemory, kConfigTransferLength))
        dumpMemory(kExternalMemoryLength);
}

void MainWindow::dumpMemory(int length)
{
    memo2_->clear();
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
    const std::optional<QStringList> lines = holdFilter_.press(text("Edit1"), text("Edit2"));
    if (!lines) {
        prompts_.notify(this, FileNotice{FileNotice::Kind::Error, QString::fromUtf8(kNotANumber)});
        return;
    }
    memo2Lines(*lines);
}

}  // namespace kavdex
