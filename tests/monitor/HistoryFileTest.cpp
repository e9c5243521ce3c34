/*
 * Checks the history text file built from a HistoryModel: a six-line heading with firmware, serial
 * number and read time, a column heading row, and one fixed-width line per grid row. It then
 * checks the conversion to Windows-1250 bytes with CRLF line ends and the write to disk. Standard
 * rings give 200 rows of 16 cells, and the QEB layout gives one row per event block.
 */
#include "monitor/HistoryFile.h"
#include "monitor/HistoryModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

const QDateTime kReadTime(QDate(2026, 12, 12), QTime(9, 5, 7));

// A cell of the given width filled with spaces and closed by '|'.
QString padded(int width)
{
    return QString(width, QLatin1Char(' ')) + QLatin1Char('|');
}

}  // namespace

TEST(HistoryFile, StandardLinesHaveTheHeadingAndFixedWidthRows)
{
    HistoryModel model;
    // An all-erased ring with write index 0, firmware 5.12 f3 and serial 123456; the heading lines
    // come from these labels and the read time.
    model.showRead({QByteArray(kStandardEventBufferSize, '\xFF'), 0, 5, 12, 3, QStringLiteral("123456")});
    const QStringList lines = historyFileLines(model, kReadTime);

    // Six heading lines, the column heading and 200 ring rows.
    ASSERT_EQ(lines.size(), 6 + 201);
    EXPECT_EQ(lines[0], QString(35, QLatin1Char('-')));
    EXPECT_EQ(lines[1], QStringLiteral("Firmware      : 05.12 f03"));
    EXPECT_EQ(lines[2], QStringLiteral("Numer seryjny : 123456"));
    EXPECT_EQ(lines[3], QStringLiteral("Data odczytu  : 2026-12-12 09:05:07"));
    EXPECT_EQ(lines[4], QString(35, QLatin1Char('-')));
    EXPECT_EQ(lines[5], QString());
    EXPECT_EQ(lines[6], QStringLiteral("|L.P.|Data               |Akcja              |GPRS      |"
                                       "Tel. baz. |Tel. pr1  |Tel. pr2  |Tel. pr3  |Wejścia   |"
                                       "Wyj.|Vac  |Vaccu|VA3  |VA4  |Temp|CSQ|Centr.|"));

    // An empty slot: the row number and 16 empty cells, each padded and closed.
    QString emptySlot = QStringLiteral("|001 |");
    for (int width : {19, 19, 10, 10, 10, 10, 10, 10, 4, 5, 5, 5, 5, 4, 3, 6})
        emptySlot += padded(width);
    EXPECT_EQ(lines[7], emptySlot);
    EXPECT_TRUE(lines.last().startsWith(QLatin1String("|200 |")));
}

TEST(HistoryFile, LongerTextsAreNotCut)
{
    QByteArray ring(kStandardEventBufferSize, '\xFF');
    // With write index 0, slot 199 is the one shown in row 1.
    char *r = ring.data() + 199 * kEventRecord40Size;
    std::fill_n(r, kEventRecord40Size, '\0');
    // Only the date and code 2 are set; the other bytes stay zero and print as 0, 0.0V and so on.
    r[5] = 24;
    r[6] = 5;
    r[7] = 17;
    r[12] = 2;
    HistoryModel model;
    model.fillGrid(ring, 0);
    // The inputs text has 16 characters in a 10-wide column and is written whole, so the line
    // grows rather than being cut.
    EXPECT_EQ(historyRowLine(model, 1),
              QStringLiteral("|001 |2024-05-17 00:00:00|AC - ALARM         |          |          |"
                             "          |          |          |1111 11111111111|0   |0.0V |0.0V |"
                             "0.0V |0.0V |0   |0  |0     |"));
}

TEST(HistoryFile, QebFileHasALineForEveryBlock)
{
    QByteArray memory(kQebEventBufferSize, '\xFF');
    const QByteArray armed = QByteArray::fromHex("2405171230000502000000000000B100");
    // The record goes into block 1, the first shown row; block 0 stays erased.
    std::copy(armed.begin(), armed.end(), memory.begin() + kEventRecord16Size);
    HistoryModel model;
    model.setLayout(HistoryLayout::Qeb);
    model.fillGrid(memory, 0);
    const QStringList lines = historyFileLines(model, kReadTime);

    // The six heading lines, the column heading and 24575 event rows.
    ASSERT_EQ(lines.size(), 6 + 24576);
    EXPECT_EQ(lines[6],
              QStringLiteral("|L.P.  |Data               |Akcja") + QString(75, QLatin1Char(' ')) + QLatin1Char('|'));
    // The number cell is 6 wide, the date 19 and the action 80: "F+ Armed" has 8 characters,
    // followed by 72 spaces.
    EXPECT_EQ(lines[7], QStringLiteral("|1     |2024-05-17 12:30:00|F+ Armed") + QString(72, QLatin1Char(' '))
                            + QLatin1Char('|'));
    // The last block is still erased, so it decodes as unknown type 15 with its FF date copied
    // unchanged.
    EXPECT_EQ(lines.last(), QStringLiteral("|24575 |20FF-FF-FF FF:FF:FF|F- Unknown type: 15")
                                + QString(61, QLatin1Char(' ')) + QLatin1Char('|'));
}

TEST(HistoryFile, BytesAreWindows1250WithCrLfAfterEveryLine)
{
    const QByteArray bytes = historyFileBytes({QStringLiteral("|Wejścia|"), QString(), QStringLiteral("POWRÓT")});
    // ś and Ó become the single Windows-1250 bytes 0x9C and 0xD3, and the empty line still gets
    // its CRLF.
    EXPECT_EQ(bytes, QByteArray("|Wej\x9C"
                                "cia|\r\n\r\nPOWR\xD3T\r\n"));
}

TEST(HistoryFile, WritesTheWholeFileOrLeavesTheOldOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("historia.txt"));
    QString error;
    ASSERT_TRUE(writeHistoryFile(path, QByteArray("first\r\n"), &error)) << error.toStdString();
    // A second write to the same path replaces the content rather than appending to it.
    ASSERT_TRUE(writeHistoryFile(path, QByteArray("second\r\n"), &error));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("second\r\n"));

    // A path inside a directory that does not exist fails and fills the error text.
    EXPECT_FALSE(writeHistoryFile(dir.filePath(QStringLiteral("missing/historia.txt")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}
