/*
 * Lists the command-sheet rows in a two-column grid from which one SMS is chosen and sent. A click
 * shows the row's comment with the command length in the label and puts the command in the message
 * field. A double-click does the same and sends at once. The send button emits sendRequested with
 * whatever the field holds. rows_ keeps a copy of the sheet so grid row numbers map back to
 * SheetRows, and heading rows are never placed or sent. The field's maximum length grows to fit a
 * placed entry and goes back to kMessageLimit on every show.
 */
#include "tools/SmsManagerWindow.h"
#include "base/ScreenFit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kavdex {
namespace {

constexpr int kCommentWidth = 350;
constexpr int kCommandWidth = 650;

}  // namespace

SmsManagerWindow::SmsManagerWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormSMSManager"));
    setWindowTitle(QStringLiteral("Wysylanie konfiguracji przy pomocy SMS"));

    auto *note = new QLabel(QStringLiteral("Kliknij dwukrotnie na parametrze, który chcesz wysłać poprzez podłączony "
                                           "modem (ZEFI, LUPO, ZEFI5, LUPO5 - minimalny firmware 10.1)"),
                            this);
    note->setWordWrap(true);
    grid_ = new QTableWidget(0, 2, this);
    grid_->setObjectName(QStringLiteral("SMSGrid"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // Fixed widths, with the headers hidden, keep comment and command in stable columns. These two
    // widths also set the dialog's starting width.
    grid_->setColumnWidth(0, kCommentWidth);
    grid_->setColumnWidth(1, kCommandWidth);
    // The column is dropped, so a click anywhere on a row selects the same command.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { rowClicked(row); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { rowDoubleClicked(row); });

    parameterLabel_ = new QLabel(this);
    parameterLabel_->setObjectName(QStringLiteral("parameterLabel"));
    parameterLabel_->setTextFormat(Qt::PlainText);
    messageEdit_ = new QLineEdit(this);
    messageEdit_->setObjectName(QStringLiteral("messageEdit"));
    messageEdit_->setMaxLength(kMessageLimit);
    // textEdited fires only for typing, not for setText, so an entry placed from the list is not
    // cut back here.
    connect(messageEdit_, &QLineEdit::textEdited, this, &SmsManagerWindow::limitTyping);

    auto *send = new QPushButton(QStringLiteral("Wyślij"), this);
    send->setObjectName(QStringLiteral("sendButton"));
    auto *cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(send, &QPushButton::clicked, this, &SmsManagerWindow::sendClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(send);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(grid_, 1);
    layout->addWidget(parameterLabel_);
    layout->addWidget(messageEdit_);
    layout->addLayout(buttons);
    // With these constants the requested size is 1040 by 600, and resizeWithinScreen gets to
    // adjust it to fit.
    resizeWithinScreen(*this, QSize(kCommentWidth + kCommandWidth + 40, 600));
}

void SmsManagerWindow::setRows(const std::vector<SheetRow> &rows)
{
    // The copy is what rowClicked and rowDoubleClicked index, so it must match the grid row for
    // row.
    rows_ = rows;
    // clearContents drops the old items before the row count changes, so no cell from an earlier
    // sheet is left behind.
    grid_->clearContents();
    grid_->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const SheetRow &sheetRow = rows_[static_cast<size_t>(row)];
        grid_->setItem(row, 0, new QTableWidgetItem(sheetRow.comment));
        grid_->setItem(row, 1, new QTableWidgetItem(sheetRow.command));
    }
}

int SmsManagerWindow::rowCount() const
{
    return static_cast<int>(rows_.size());
}

void SmsManagerWindow::showEvent(QShowEvent *event)
{
    // An earlier placed entry may have raised the maximum length, so each showing starts from an
    // empty field at the normal limit.
    parameterLabel_->clear();
    messageEdit_->clear();
    messageEdit_->setMaxLength(kMessageLimit);
    grid_->setFocus();
    QDialog::showEvent(event);
}

void SmsManagerWindow::done(int result)
{
    // closed is emitted only after the base class has set the result and hidden the dialog,
    // whether Cancel, Escape or a double-click closed it.
    QDialog::done(result);
    Q_EMIT closed();
}

void SmsManagerWindow::rowClicked(int row)
{
    // An out-of-range row or a heading row empties both the label and the field. Placing an empty
    // text also brings the maximum length back to kMessageLimit.
    if (row < 0 || row >= rowCount() || rows_[static_cast<size_t>(row)].isHeading()) {
        parameterLabel_->clear();
        placeMessage(QString());
        return;
    }
    const SheetRow &sheetRow = rows_[static_cast<size_t>(row)];
    // For a 12-character command the label reads the comment, a run of spaces, then "[ Dlugosc SMS
    // do wyslania : 12 ]".
    parameterLabel_->setText(sheetRow.comment + QStringLiteral("               [ Dlugosc SMS do wyslania : ")
                             + QString::number(sheetRow.command.size()) + QStringLiteral(" ]"));
    placeMessage(sheetRow.command);
}

void SmsManagerWindow::rowDoubleClicked(int row)
{
    if (row < 0 || row >= rowCount() || rows_[static_cast<size_t>(row)].isHeading())
        return;
    const SheetRow &sheetRow = rows_[static_cast<size_t>(row)];
    // The field is filled before sendClicked so the emitted text is this row's command. On this
    // path the label shows only the comment, without the length.
    placeMessage(sheetRow.command);
    parameterLabel_->setText(sheetRow.comment);
    sendClicked();
}

void SmsManagerWindow::sendClicked()
{
    Q_EMIT sendRequested(messageEdit_->text());
}

// A list entry goes into the field whole, even beyond the limit that typing keeps to.
void SmsManagerWindow::placeMessage(const QString &text)
{
    // The limit is raised before setText, because QLineEdit cuts text to its maximum length. A
    // 200-character entry sets the limit to 200, and a 20-character entry keeps it at 170.
    messageEdit_->setMaxLength(std::max<int>(kMessageLimit, static_cast<int>(text.size())));
    messageEdit_->setText(text);
}

// A text already beyond the limit may be shortened but not lengthened.
void SmsManagerWindow::limitTyping()
{
    // If a 200-character entry loses one character, the limit drops to 199. Nothing more can be
    // typed until the text is under 170 characters, after which the limit stays at 170.
    messageEdit_->setMaxLength(std::max<int>(kMessageLimit, static_cast<int>(messageEdit_->text().size())));
}

}  // namespace kavdex
