/*
 * Shows each fixed control command as one row of a read-only two-column table, with its comment in
 * the first column and its SMS text in the second. The table is filled once in the constructor and
 * never changes afterwards. Closing the dialog only rejects it.
 */
#include "tools/SmsDescriptionsWindow.h"

#include "base/ScreenFit.h"
#include "config/ControlCommands.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kavdex {

SmsDescriptionsWindow::SmsDescriptionsWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormSMSDescription"));
    setWindowTitle(QStringLiteral("Opisy SMSów"));
    const auto commands = fixedControlCommands();
    // The table gets one row per command, in the order fixedControlCommands returns them.
    table_ = new QTableWidget(static_cast<int>(commands.size()), 2, this);
    table_->setObjectName(QStringLiteral("SMSGrid"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Opis"), QStringLiteral("SMS")});
    // With no edit triggers the cells cannot be edited, so the table is only for reading.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    int row = 0;
    for (const ControlCommand &command : commands) {
        // The comment is converted from UTF-16 and the command from Latin-1. A command pointer
        // that is null gives an empty SMS cell rather than being dereferenced.
        table_->setItem(row, 0, new QTableWidgetItem(QString::fromUtf16(command.comment)));
        table_->setItem(row, 1,
                        new QTableWidgetItem(command.command ? QString::fromLatin1(command.command) : QString()));
        ++row;
    }
    // The columns are sized to their contents first, and only then is the last one stretched, so
    // the comment column keeps its fitted width while the SMS column takes the rest.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resizeWithinScreen(*this, QSize(640, 560));
}

}  // namespace kavdex
