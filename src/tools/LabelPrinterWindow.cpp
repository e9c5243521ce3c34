/*
 * A dialog that lists the system's printers, selects a label printer each time it is shown, and on
 * Drukuj sends the test label to the selected printer on a worker thread. The printer list, the
 * label file candidates and the message boxes are held as replaceable callables and values.
 * printClicked starts the worker, which hands its result back to finishPrint on the window's
 * thread. While the worker exists, another click does nothing.
 */
#include "tools/LabelPrinterWindow.h"

#include "base/ScreenFit.h"
#include "base/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace kavdex {

namespace {

const QString kPrinting = QStringLiteral("Drukowanie ");

LabelPrinterWindow::Printers systemPrinters()
{
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

QStringList defaultLabelFiles()
{
    // The user's candidate lies in a program folder under the generic config location; when that
    // location is unknown, the empty string keeps it out of the candidates.
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return labelFileCandidates(QCoreApplication::applicationDirPath(),
                               userDir.isEmpty() ? QString() : QDir(userDir).filePath(QStringLiteral("Kavdex-5")));
}

}  // namespace

LabelPrinterWindow::LabelPrinterWindow(QWidget *parent)
    : QDialog(parent), printerSource_(systemPrinters), labelFiles_(defaultLabelFiles()), errorBox_(showErrorBox),
      informationBox_(showInformationBox)
{
    setObjectName(QStringLiteral("TFormLabelPrinter"));
    setWindowTitle(QStringLiteral("Drukarka etykiet"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("PrinterList"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LabelStatus"));
    auto *print = new QPushButton(QStringLiteral("Drukuj"), this);
    print->setObjectName(QStringLiteral("ButtonPrint"));
    auto *close = new QPushButton(QStringLiteral("Zamknij"), this);
    connect(print, &QPushButton::clicked, this, &LabelPrinterWindow::printClicked);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    resizeWithinScreen(*this, QSize(420, 320));
}

LabelPrinterWindow::~LabelPrinterWindow()
{
    // Destroys the worker before any other member of the window is torn down.
    worker_.reset();
}

void LabelPrinterWindow::setNotices(Notice error, Notice information)
{
    errorBox_ = std::move(error);
    informationBox_ = std::move(information);
}

void LabelPrinterWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activate();
}

void LabelPrinterWindow::activate()
{
    // Only the first activation fills the list; later showings keep the rows and only redo the
    // choice. If the default printer is not listed, indexOf gives -1 and no row is selected until
    // chooseLabelPrinter picks one.
    if (list_->count() == 0) {
        const Printers printers = printerSource_();
        list_->addItems(printers.names);
        list_->setCurrentRow(static_cast<int>(printers.names.indexOf(printers.defaultName)));
    }
    QStringList names;
    for (int i = 0; i < list_->count(); ++i)
        names.append(list_->item(i)->text());
    list_->setCurrentRow(static_cast<int>(chooseLabelPrinter(names, list_->currentRow())));
}

QString LabelPrinterWindow::selectedPrinter() const
{
    const QListWidgetItem *item = list_->currentItem();
    return item != nullptr ? item->text() : QString();
}

QString LabelPrinterWindow::status() const
{
    return status_->text();
}

void LabelPrinterWindow::printClicked()
{
    // A print is still under way, the same state that printing() reports.
    if (worker_ != nullptr)
        return;
    status_->setText(kPrinting);
    // The spooler may take its time (a remote server); the window stays responsive meanwhile.
    worker_ = std::make_unique<WorkerThread>([this, printer = selectedPrinter(), files = labelFiles_] {
        const LabelPrintResult result = printLabelFile(printer, files);
        // The queued call runs finishPrint on the window's thread, where the label and the boxes
        // may be touched.
        QMetaObject::invokeMethod(
            this, [this, result] { finishPrint(result); }, Qt::QueuedConnection);
    });
}

void LabelPrinterWindow::finishPrint(const LabelPrintResult &result)
{
    // Releasing the worker first makes printing() false before the box is shown, so the next click
    // can start a new print.
    worker_.reset();
    status_->setText(kPrinting + result.outcome);
    (result.ok ? informationBox_ : errorBox_)(this, kPrinting + result.outcome);
    Q_EMIT printed(result.ok);
}

}  // namespace kavdex
