/*
 * Event history dialog that shows a HistoryModel in a QTableView and keeps the model's layout in
 * step with the QEB flag through applyLayout. applyLayout runs before every read, before showing
 * file history and on every show. A read goes through the ReadEventBuffer callback, sized by the
 * model's layout; the model is then filled, the newest record is selected and the buttons refresh.
 * Save and print both build the same lines through historyFileLines at the current time. The
 * labels follow the model's labelsChanged signal.
 */
#include "monitor/HistoryWindow.h"

#include "base/ScreenFit.h"
#include "monitor/HistoryCellDelegate.h"
#include "monitor/HistoryFile.h"
#include "monitor/HistoryPrinter.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace kavdex {

namespace {

constexpr int kActionColumn = 2;
// Enough rows to meet every event name; the QEB layout's column is wide already.
constexpr int kFittedRows = 200;

QPushButton *addButton(QHBoxLayout *row, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    row->addWidget(button);
    return button;
}

QLabel *addLabel(QHBoxLayout *row, const char *name, const QString &caption)
{
    auto *label = new QLabel(caption);
    label->setObjectName(QLatin1String(name));
    row->addWidget(label);
    return label;
}

}  // namespace

// Scales a width given for 6-pixel digits by the font's digit width, and never narrows it. A 60 px
// column with 8-pixel digits becomes 60 * 8 / 6 = 80 px; with 5-pixel digits it stays 60.
int historyColumnWidth(int widthPx, const QFontMetrics &metrics)
{
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    return digit <= kReferenceDigitWidth ? widthPx : widthPx * digit / kReferenceDigitWidth;
}

HistoryWindow::HistoryWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("historyForm"));
    setWindowTitle(QStringLiteral("Zawartosc bufora zdarzen"));

    auto *buttons = new QHBoxLayout;
    readButton_ = addButton(buttons, "ReadButton", QStringLiteral("O&dczytaj bufor"));
    saveButton_ = addButton(buttons, "SaveButton", QStringLiteral("&Zapisz do pliku"));
    printButton_ = addButton(buttons, "PrintButton", QStringLiteral("&Drukuj"));
    auto *closeButton = addButton(buttons, "CloseButton", QStringLiteral("&Zamknij"));
    buttons->addStretch();

    auto *labels = new QHBoxLayout;
    labels->addWidget(new QLabel(QStringLiteral("Firmware:")));
    firmwareLabel_ = addLabel(labels, "FirmwareLabel", model_.firmwareLabel());
    labels->addSpacing(24);
    labels->addWidget(new QLabel(QStringLiteral("Numer seryjny:")));
    serialNumberLabel_ = addLabel(labels, "SerialNumberLabel", model_.serialNumberLabel());
    labels->addSpacing(24);
    labelPtr_ = addLabel(labels, "LabelPtr", model_.ptrLabel());
    labels->addStretch();

    grid_ = new QTableView;
    grid_->setObjectName(QStringLiteral("HistoryGrid"));
    grid_->setModel(&model_);
    grid_->setItemDelegate(new HistoryCellDelegate(grid_));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->hide();
    // Fixed row heights let the view place 24575 rows without measuring them.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont headerFont = grid_->horizontalHeader()->font();
    headerFont.setBold(true);
    grid_->horizontalHeader()->setFont(headerFont);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(labels);
    layout->addWidget(grid_, 1);

    connect(readButton_, &QPushButton::clicked, this, &HistoryWindow::readClicked);
    connect(saveButton_, &QPushButton::clicked, this, &HistoryWindow::saveClicked);
    connect(printButton_, &QPushButton::clicked, this, &HistoryWindow::printClicked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(&model_, &HistoryModel::labelsChanged, this, &HistoryWindow::refreshLabels);

    // applyLayout must set the section sizes first, because the header length summed below adds
    // them up.
    applyLayout();
    refreshButtons();
    // Wide enough for every column where the screen allows.
    const int margins = layout->contentsMargins().left() + layout->contentsMargins().right();
    // The width is the header length, the frame on both sides and a vertical scroll bar.
    // resizeWithinScreen is asked for at least 1100 by 640.
    const int gridWidth = grid_->horizontalHeader()->length() + 2 * grid_->frameWidth()
                          + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    resizeWithinScreen(*this, QSize(std::max(1100, gridWidth + margins), 640));
}

void HistoryWindow::setQebMode(bool on)
{
    qebMode_ = on;
    applyLayout();
}

void HistoryWindow::setReadEventBuffer(ReadEventBuffer read)
{
    readEventBuffer_ = std::move(read);
    refreshButtons();
}

void HistoryWindow::showFileHistory(QByteArrayView history, int writeIndex, const QString &configName)
{
    // The model must hold the current layout before the file bytes are decoded into it.
    applyLayout();
    model_.showFileHistory(history, writeIndex, configName);
    showNewestRecord();
    refreshButtons();
}

void HistoryWindow::showNewestRecord()
{
    fitActionColumn();
    const int newest = model_.newestGridRow();
    // newestGridRow gives -1 when no row has a date. Grid row r is model row r - 1, because the
    // titles live in the header.
    if (newest < 1)
        return;
    grid_->selectRow(newest - 1);
    grid_->scrollTo(model_.index(newest - 1, 0), QAbstractItemView::PositionAtCenter);
}

void HistoryWindow::fitActionColumn()
{
    // The action column must show a Contact ID and the longest event name whole.
    int widest = 0;
    const QFontMetrics metrics = grid_->fontMetrics();
    // Only grid rows 1..200 are measured, so a 24575-row grid is not built in full just to size
    // one column. The column only grows, never shrinks.
    for (int row = 1; row < model_.gridRowCount() && row <= kFittedRows; ++row)
        widest = std::max(widest, metrics.horizontalAdvance(model_.cell(row, kActionColumn)));
    QHeaderView *header = grid_->horizontalHeader();
    const int needed = widest + 3 * kTextLeftMarginPx;
    if (header->sectionSize(kActionColumn) < needed)
        header->resizeSection(kActionColumn, needed);
}

// Column widths are set again on every show, before the base class shows the dialog.
void HistoryWindow::showEvent(QShowEvent *event)
{
    applyLayout();
    QDialog::showEvent(event);
}

void HistoryWindow::applyLayout()
{
    const HistoryLayout layout = qebMode_ ? HistoryLayout::Qeb : HistoryLayout::Standard;
    // setLayout empties the grid, so it is called only on a real change. Otherwise every show or
    // read would discard the records already shown.
    if (model_.layout() != layout)
        model_.setLayout(layout);
    const auto columns = historyColumns(layout);
    QHeaderView *header = grid_->horizontalHeader();
    const int titleMargins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        const int width = columns[static_cast<size_t>(column)].widthPx;
        // A column with no positive width keeps the header's default size. Every column is then
        // widened to fit its bold title plus the header margin on both sides.
        const int fitted = width > 0 ? historyColumnWidth(width, grid_->fontMetrics()) : header->defaultSectionSize();
        // The bold title fits its column too.
        const QString title = model_.headerData(column, Qt::Horizontal).toString();
        header->resizeSection(column, std::max(fitted, header->fontMetrics().horizontalAdvance(title) + titleMargins));
    }
}

void HistoryWindow::refreshLabels()
{
    firmwareLabel_->setText(model_.firmwareLabel());
    serialNumberLabel_->setText(model_.serialNumberLabel());
    labelPtr_->setText(model_.ptrLabel());
}

void HistoryWindow::refreshButtons()
{
    // Reading needs the callback; saving and printing need a filled grid.
    readButton_->setEnabled(static_cast<bool>(readEventBuffer_));
    saveButton_->setEnabled(model_.hasHistory());
    printButton_->setEnabled(model_.hasHistory());
}

void HistoryWindow::readClicked()
{
    if (!readEventBuffer_)
        return;
    applyLayout();
    // The byte count asked for depends on the layout, hence the applyLayout above. A failed or
    // cancelled read leaves the grid as it was.
    const std::optional<EventBufferRead> read = readEventBuffer_(HistoryModel::eventBufferSize(model_.layout()));
    if (!read)
        return;
    model_.showRead(*read);
    showNewestRecord();
    refreshButtons();
}

bool HistoryWindow::saveTo(const QString &path, QString *message) const
{
    // The file holds the same lines that printClicked prints, stamped with the current time.
    const QByteArray bytes = historyFileBytes(historyFileLines(model_, QDateTime::currentDateTime()));
    const bool saved = writeHistoryFile(path, bytes, nullptr);
    *message = QString::fromUtf8(saved ? kHistorySavedMessage : kHistorySaveFailedMessage);
    return saved;
}

void HistoryWindow::saveClicked()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setNameFilter(QStringLiteral("TXT (*.txt)"));
    // Cancelling, or accepting with no file chosen, returns without writing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString message;
    if (saveTo(dialog.selectedFiles().constFirst(), &message))
        QMessageBox::information(this, QString(), message);
    else
        QMessageBox::critical(this, QString(), message);
}

void HistoryWindow::printClicked()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The returned page count is unused. The lines are built afresh, so they carry the print time
    // rather than any save time.
    printHistoryLines(printer, historyFileLines(model_, QDateTime::currentDateTime()));
}

}  // namespace kavdex
