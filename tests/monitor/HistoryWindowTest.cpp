/*
 * Tests the history window, which shows an event buffer in a grid in two layouts: a standard one
 * with 21 columns and 200 rows, and a QEB one with 3 columns and 24575 rows. The fixture replaces
 * the link read with a hook that records each requested byte count and returns a fixed answer, so
 * clicks on Read drive the window without a device. A successful read fills the firmware and
 * serial labels, enables Save and Print and selects the newest record. A failed read changes
 * nothing. Further tests cover saving to a text file, printing saved lines to PDF, font-scaled
 * column widths, the cell delegate's text colours and detection of cut text.
 */
#include "base/Cp1250.h"
#include "monitor/HistoryCellDelegate.h"
#include "monitor/HistoryFile.h"
#include "monitor/HistoryWindow.h"
#include "monitor/HistoryPrinter.h"
#include "sim/SampleEvents.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

class HistoryWindowTest : public ::testing::Test {
protected:
    // These helpers find children by object name, so they depend on the window giving its widgets
    // exactly these names; label dereferences the lookup without a check.
    QString label(const char *name) const { return form_.findChild<QLabel *>(QLatin1String(name))->text(); }
    QPushButton *button(const char *name) const { return form_.findChild<QPushButton *>(QLatin1String(name)); }
    QTableView *grid() const { return form_.findChild<QTableView *>(QStringLiteral("HistoryGrid")); }

    // A read hook that records what it was asked for and answers with the given result.
    void answerReads(std::optional<EventBufferRead> answer)
    {
        // The hook captures the answer by value, so every call returns the same result while
        // appending the asked count; installing any hook also enables the Read button, as
        // ReadButtonNeedsTheLinkHook shows.
        form_.setReadEventBuffer([this, answer](qsizetype count) {
            askedCounts_.push_back(count);
            return answer;
        });
    }

    HistoryWindow form_;
    // Byte counts passed to the hook, in call order, for checking what each read asked for.
    std::vector<qsizetype> askedCounts_;
};

// A successful read built from the sample ring; the three numbers 5, 12 and 3 appear on the window
// as the firmware text "05.12 f03".
EventBufferRead sampleRead()
{
    const SampleEventRing ring = sampleStandardEventRing();
    return {ring.bytes, ring.writeIndex, 5, 12, 3, QStringLiteral("0012345")};
}

}  // namespace

TEST_F(HistoryWindowTest, ShowsTheStandardGridWithItsTitlesAndWidths)
{
    form_.show();
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Zawartosc bufora zdarzen"));
    ASSERT_EQ(grid()->model()->columnCount(), 21);
    EXPECT_EQ(grid()->model()->rowCount(), 200);
    // Reference widths for the first 14 of the 21 columns; each is scaled through
    // historyColumnWidth with the grid's font, so the check holds for any font.
    const int widths[] = {28, 104, 104, 40, 60, 60, 60, 60, 100, 30, 35, 35, 35, 35};
    for (int column = 0; column < 14; ++column)
        EXPECT_EQ(grid()->horizontalHeader()->sectionSize(column),
                  historyColumnWidth(widths[column], grid()->fontMetrics()))
            << column;
    // A date fits its column whatever the font.
    EXPECT_GE(grid()->horizontalHeader()->sectionSize(1),
              grid()->fontMetrics().horizontalAdvance(QStringLiteral("2024-05-17 12:30:00")));
    EXPECT_EQ(grid()->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Wejścia"));
    // Before any read, both labels show "?" and Save and Print stay disabled, although Print is
    // visible.
    EXPECT_EQ(label("FirmwareLabel"), QStringLiteral("?"));
    EXPECT_EQ(label("SerialNumberLabel"), QStringLiteral("?"));
    EXPECT_FALSE(button("SaveButton")->isEnabled());
    EXPECT_FALSE(button("PrintButton")->isEnabled());
    EXPECT_TRUE(button("PrintButton")->isVisible());
}

TEST_F(HistoryWindowTest, QebModeShowsThreeColumnsOfAllBlocks)
{
    form_.setQebMode(true);
    form_.show();
    ASSERT_EQ(grid()->model()->columnCount(), 3);
    EXPECT_EQ(grid()->model()->rowCount(), 24575);
    const int widths[] = {60, 120, 700};
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(grid()->horizontalHeader()->sectionSize(column),
                  historyColumnWidth(widths[column], grid()->fontMetrics()))
            << column;
}

TEST_F(HistoryWindowTest, ReadAsksForTheLengthOfTheFamilysMemory)
{
    // The standard layout asks for 8000 bytes and QEB mode for 393216; switching mode between two
    // clicks changes the next request even after the window is shown, and the second read failing
    // does not stop the request from being recorded.
    answerReads(sampleRead());
    form_.show();
    QTest::mouseClick(button("ReadButton"), Qt::LeftButton);
    form_.setQebMode(true);
    answerReads(std::nullopt);
    QTest::mouseClick(button("ReadButton"), Qt::LeftButton);
    EXPECT_EQ(askedCounts_, (std::vector<qsizetype>{8000, 393216}));
}

TEST_F(HistoryWindowTest, SuccessfulReadFillsLabelsAndEnablesSaving)
{
    answerReads(sampleRead());
    QTest::mouseClick(button("ReadButton"), Qt::LeftButton);
    // A zero-padded three-digit row number, "001" for the first row, shows that rows are numbered
    // from 1.
    EXPECT_EQ(label("FirmwareLabel"), QStringLiteral("05.12 f03"));
    EXPECT_EQ(label("SerialNumberLabel"), QStringLiteral("0012345"));
    EXPECT_TRUE(button("SaveButton")->isEnabled());
    EXPECT_TRUE(button("PrintButton")->isEnabled());
    EXPECT_EQ(grid()->model()->index(0, 0).data().toString(), QStringLiteral("001"));
    EXPECT_FALSE(grid()->model()->index(0, 1).data().toString().isEmpty());
}

TEST_F(HistoryWindowTest, FailedReadChangesNothing)
{
    answerReads(sampleRead());
    QTest::mouseClick(button("ReadButton"), Qt::LeftButton);
    // The first date is captured so that a later failed read can be shown to leave the grid as it
    // was.
    const QString firstDate = grid()->model()->index(0, 1).data().toString();
    answerReads(std::nullopt);
    QTest::mouseClick(button("ReadButton"), Qt::LeftButton);
    EXPECT_EQ(label("FirmwareLabel"), QStringLiteral("05.12 f03"));
    EXPECT_EQ(grid()->model()->index(0, 1).data().toString(), firstDate);

    // A window whose only read ever failed keeps Save disabled; readClicked can be called
    // directly, without a mouse click.
    HistoryWindow fresh;
    fresh.setReadEventBuffer([](qsizetype) { return std::optional<EventBufferRead>(); });
    fresh.readClicked();
    EXPECT_FALSE(fresh.findChild<QPushButton *>(QStringLiteral("SaveButton"))->isEnabled());
}

TEST_F(HistoryWindowTest, ReadButtonNeedsTheLinkHook)
{
    // Read is enabled by the presence of a hook, not by its answer: a hook that always fails still
    // enables it.
    EXPECT_FALSE(button("ReadButton")->isEnabled());
    answerReads(std::nullopt);
    EXPECT_TRUE(button("ReadButton")->isEnabled());
}

TEST_F(HistoryWindowTest, FileHistoryIsLabelledAndSorted)
{
    const SampleEventRing ring = sampleStandardEventRing();
    // File history has no firmware, so that label stays "?" and the serial label shows the file
    // name; Save is enabled because there is data to write.
    form_.showFileHistory(ring.bytes, ring.writeIndex, QStringLiteral("obiekt.bCFG"));
    EXPECT_EQ(label("FirmwareLabel"), QStringLiteral("?"));
    EXPECT_EQ(label("SerialNumberLabel"), QStringLiteral("obiekt.bCFG"));
    EXPECT_TRUE(button("SaveButton")->isEnabled());
    const QAbstractItemModel *model = grid()->model();
    // Row 29 has no date and row 30 is the first dated one; the loop checks that rows 31 through
    // 199 have strictly increasing dates, compared as strings, which matches time order for the
    // yyyy-MM-dd hh:mm:ss form.
    EXPECT_TRUE(model->index(29, 1).data().toString().isEmpty());
    EXPECT_EQ(model->index(30, 1).data().toString(), QStringLiteral("1976-01-10 00:00:00"));
    for (int row = 31; row < 199; ++row)
        ASSERT_LT(model->index(row, 1).data().toString(), model->index(row + 1, 1).data().toString());
}

TEST_F(HistoryWindowTest, SaveWritesTheHistoryFileAndReportsIt)
{
    answerReads(sampleRead());
    form_.readClicked();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("historia.txt"));
    QString message;
    ASSERT_TRUE(form_.saveTo(path, &message));
    EXPECT_EQ(message, QStringLiteral("Bufor historii został zapisany"));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The file has 6 header lines and 201 grid lines; split also leaves one empty piece after the
    // final '\n'. Lines end in CR LF, so each piece keeps its '\r'.
    ASSERT_EQ(lines.size(), 6 + 201 + 1);
    EXPECT_EQ(lines[1], QByteArray("Firmware      : 05.12 f03\r"));
    EXPECT_EQ(lines[7], toCp1250(historyRowLine(form_.model(), 1)) + '\r');

    // A path inside a directory that does not exist makes saveTo return false and set the error
    // message.
    EXPECT_FALSE(form_.saveTo(dir.filePath(QStringLiteral("missing/historia.txt")), &message));
    EXPECT_EQ(message, QStringLiteral("Błąd zapisu !"));
}

TEST_F(HistoryWindowTest, PrintsTheSavedLinesToPdf)
{
    form_.setQebMode(true);
    answerReads(EventBufferRead{sampleQebEventMemory(), 0, 1, 0, 7, QStringLiteral("Q1")});
    form_.readClicked();
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("historia.pdf")));
    const QStringList lines = historyFileLines(form_.model(), QDateTime::currentDateTime());
    // printHistoryLines returns the number of pages printed; 300 lines do not fit on one page.
    const int pages = printHistoryLines(printer, lines.mid(0, 300));
    EXPECT_GT(pages, 1);
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with the "%PDF" signature.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

TEST(HistoryColumnWidth, KeepsTheGivenWidthForNarrowDigitsAndWidensForWideOnes)
{
    QFont narrow;
    narrow.setPixelSize(8);
    const QFontMetrics narrowMetrics(narrow);
    // When the '0' digit is no wider than kReferenceDigitWidth, the given width is kept as it is;
    // the 24-pixel font must widen the column enough for a full date.
    ASSERT_LE(narrowMetrics.horizontalAdvance(QLatin1Char('0')), kReferenceDigitWidth);
    EXPECT_EQ(historyColumnWidth(104, narrowMetrics), 104);
    QFont wide;
    wide.setPixelSize(24);
    const QFontMetrics wideMetrics(wide);
    EXPECT_GE(historyColumnWidth(104, wideMetrics),
              wideMetrics.horizontalAdvance(QStringLiteral("2024-05-17 12:30:00")));
}

TEST(HistoryCellDelegate, SelectedRowsHaveYellowTextAndOthersBlack)
{
    HistoryModel model;
    // The grid is filled from the sample ring with write index 170, so row 0 has a date to paint.
    model.fillGrid(sampleStandardEventRing().bytes, 170);
    HistoryCellDelegate delegate;
    const auto paintCell = [&](bool selected) {
        QImage image(120, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
        delegate.paint(&painter, option, model.index(0, 1));
        painter.end();
        // Exact pure yellow and pure black pixels are counted on a white image, so anti-aliased
        // edges affect neither count.
        int yellow = 0, black = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                yellow += pixel == qRgb(255, 255, 0);
                black += pixel == qRgb(0, 0, 0);
            }
        return std::pair(yellow, black);
    };
    const auto [selectedYellow, selectedBlack] = paintCell(true);
    EXPECT_GT(selectedYellow, 0);
    EXPECT_EQ(selectedBlack, 0);
    const auto [plainYellow, plainBlack] = paintCell(false);
    EXPECT_EQ(plainYellow, 0);
    EXPECT_GT(plainBlack, 0);
}

TEST_F(HistoryWindowTest, AReadSelectsTheNewestRecordAndFitsTheActionColumn)
{
    answerReads(sampleRead());
    form_.show();
    // After a read, the current index sits on the row with the greatest date, but rows keep ring
    // order: the row number in column 0 is still the row index plus 1.
    QTest::mouseClick(button("ReadButton"), Qt::LeftButton);
    const QModelIndex current = grid()->currentIndex();
    ASSERT_TRUE(current.isValid());
    // The newest date of the whole grid is on the selected row.
    const auto model = grid()->model();
    const QString selectedDate = model->index(current.row(), 1).data().toString();
    for (int row = 0; row < model->rowCount(); ++row)
        EXPECT_LE(model->index(row, 1).data().toString(), selectedDate) << row;
    EXPECT_FALSE(selectedDate.isEmpty());
    // Row numbers and the ring order stay: the selected row is not moved to the top.
    EXPECT_EQ(model->index(current.row(), 0).data().toString().toInt(), current.row() + 1);
    // Column 2 must be at least as wide as its widest text after the read.
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        widest = std::max(widest, grid()->fontMetrics().horizontalAdvance(model->index(row, 2).data().toString()));
    EXPECT_GE(grid()->horizontalHeader()->sectionSize(2), widest);
}

TEST(HistoryCellText, IsCutOnlyWhenTheCellIsNarrowerThanTheText)
{
    QStyleOptionViewItem option;
    option.fontMetrics = QFontMetrics(QApplication::font());
    const QString text = QStringLiteral("Kontrola obecności napięcia sieci");
    // The cell needs the text's advance plus kTextLeftMarginPx; a rect exactly that wide counts as
    // not cut, one pixel narrower counts as cut, and empty text is never cut.
    const int needed = option.fontMetrics.horizontalAdvance(text) + kTextLeftMarginPx;
    option.rect = QRect(0, 0, needed, 20);
    EXPECT_FALSE(isTextCut(text, option));
    option.rect = QRect(0, 0, needed - 1, 20);
    EXPECT_TRUE(isTextCut(text, option));
    EXPECT_FALSE(isTextCut(QString(), option));
}
