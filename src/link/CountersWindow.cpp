/*
 * A dialog that shows the five counters from a ReadCounters session and sends edited ones with a
 * WriteCounters session, both run modally through the shared CommunicationWindow. Values pass
 * through that window's TransferJob: a read leaves text in job.counters for the edits, and a save
 * copies the edits there before the write session starts.
 */
#include "link/CountersWindow.h"

#include "link/CommunicationWindow.h"
#include "link/CounterTransfer.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace kavdex {
namespace {

// Shown as each edit's tooltip and, prefixed with the input's name, as the save error.
constexpr const char *kCounterHint = "tylko cyfry, liczba od 0 do 4294967295";

// As the main window sets it for both counter actions.
constexpr int kCounterBlockSize = 5120;

}  // namespace

CountersWindow::CountersWindow(CommunicationWindow &comm, QWidget *parent) : QDialog(parent), comm_(comm)
{
    setObjectName(QStringLiteral("FormCounter"));
    setWindowTitle(QStringLiteral("Liczniki wejsc"));
    auto *layout = new QGridLayout(this);
    // Limits typing to at most ten digits. A ten-digit value above 4294967295 still gets through
    // and is caught in saveClicked.
    const QRegularExpression digits(QStringLiteral("[0-9]{0,10}"));
    // Row 0 holds the heading above the edits, rows 1 to 5 the inputs, row 6 the error line and
    // row 7 the buttons.
    layout->addWidget(new QLabel(QStringLiteral("Stan licznika:"), this), 0, 1);
    for (int k = 0; k < kCounterCount; ++k) {
        layout->addWidget(new QLabel(QStringLiteral("Wejscie %1").arg(k + 1), this), k + 1, 0);
        EditCounter[k] = new QLineEdit(this);
        EditCounter[k]->setObjectName(QStringLiteral("EditCounter%1").arg(k + 1));
        EditCounter[k]->setValidator(new QRegularExpressionValidator(digits, EditCounter[k]));
        EditCounter[k]->setToolTip(QString::fromUtf8(kCounterHint));
        layout->addWidget(EditCounter[k], k + 1, 1);
    }
    auto *save = new QPushButton(QStringLiteral("Zapisz do urządzenia"), this);
    save->setObjectName(QStringLiteral("SaveButton"));
    auto *close = new QPushButton(QStringLiteral("Zamknij bez zapisu"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    errorLabel_ = new QLabel(this);
    errorLabel_->setObjectName(QStringLiteral("CounterErrorLabel"));
    errorLabel_->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(errorLabel_, kCounterCount + 1, 0, 1, 2);
    layout->addWidget(save, kCounterCount + 2, 0);
    layout->addWidget(close, kCounterCount + 2, 1);
    connect(save, &QPushButton::clicked, this, &CountersWindow::saveClicked);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void CountersWindow::readAndShow()
{
    TransferJob &job = comm_.job();
    job.blockSize = kCounterBlockSize;
    // When the read session fails, the dialog is not opened.
    if (!comm_.DoAction(LinkAction::ReadCounters, 0))
        return;
    // job.counters holds what readCounters stored there. The previous error text is cleared before
    // the modal loop starts.
    showCounters(job.counters);
    errorLabel_->clear();
    exec();
}

void CountersWindow::showCounters(const std::array<QString, kCounterCount> &values)
{
    for (int k = 0; k < kCounterCount; ++k)
        EditCounter[k]->setText(values[k]);
}

std::array<QString, kCounterCount> CountersWindow::counters() const
{
    std::array<QString, kCounterCount> values;
    for (int k = 0; k < kCounterCount; ++k)
        values[k] = EditCounter[k]->text();
    return values;
}

void CountersWindow::saveClicked()
{
    // A value the module cannot hold is refused here, before any session starts.
    for (int k = 0; k < kCounterCount; ++k) {
        // The first bad input stops the save and gets the message and the focus; nothing is sent.
        if (!isCounterText(EditCounter[k]->text())) {
            errorLabel_->setText(QStringLiteral("Wejscie %1: ").arg(k + 1) + QString::fromUtf8(kCounterHint));
            EditCounter[k]->setFocus();
            return;
        }
    }
    errorLabel_->clear();
    TransferJob &job = comm_.job();
    job.counters = counters();
    job.blockSize = kCounterBlockSize;
    // The dialog closes whether or not the write session succeeded.
    comm_.DoAction(LinkAction::WriteCounters, 0);
    accept();
}

}  // namespace kavdex
