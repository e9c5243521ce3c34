/*
 * Exercises HistoryModel, the grid behind the history view. In the standard layout, fillGrid reads
 * 200 records of 40 bytes, with row 1 the slot just before the write index and later rows going
 * backwards. Each record fills 21 columns, row 0 holds the headings and column 0 the row number.
 * sortByDate reorders rows by their date text while row numbers stay put, and the next fillGrid
 * shows ring order again. The QEB layout instead shows 16-byte blocks 1 to 24575 in storage order
 * in three columns, and block 0 supplies the pointer label.
 */
#include "monitor/HistoryModel.h"

#include <gtest/gtest.h>

#include <random>

using namespace kavdex;

namespace {

struct Stamp {
    int year, month, day, hour, minute, second;
};

// A standard ring, erased, into which records are written slot by slot. Byte 20
// (temperature, column 14) carries the slot number so that rows can be traced back.
class Ring {
public:
    // The ring starts fully erased (0xFF), so untouched slots read as empty rows.
    Ring() : bytes_(kStandardEventBufferSize, '\xFF') {}

    QByteArray &bytes() { return bytes_; }

    // Points at a slot's 40 bytes; the slot must be below kEventRingSlots.
    char *record(int slot) { return bytes_.data() + slot * kEventRecord40Size; }

    // Zeroes the slot, then puts the six date fields at bytes 5 to 10 and the code at byte 12;
    // byte 11, the extra seconds, stays 0.
    void write(int slot, Stamp s, int code = 1)
    {
        char *r = record(slot);
        std::fill_n(r, kEventRecord40Size, '\0');
        const int fields[] = {s.year, s.month, s.day, s.hour, s.minute, s.second};
        for (int i = 0; i < 6; ++i)
            r[5 + i] = static_cast<char>(fields[i]);
        r[12] = static_cast<char>(code);
        // Slot numbers up to 199 fit in the byte, and the model shows this byte in column 14.
        r[20] = static_cast<char>(slot);
    }

    void writeAll()
    {
        // Days stay at 28 or below, so every month accepts them and each stamp is a valid date.
        for (int slot = 0; slot < kEventRingSlots; ++slot)
            write(slot, {24, 1 + slot % 12, 1 + slot % 28, slot % 24, slot % 60, 0});
    }

private:
    QByteArray bytes_;
};

int slotShownIn(const HistoryModel &model, int row)
{
    // Reads the slot number back from column 14, where byte 20 lands.
    return model.cell(row, 14).toInt();
}

// QEB memory with a big-endian 16-bit pointer at bytes 2 and 3 and a version at byte 14 of block
// 0; these bytes feed the Ptr label.
QByteArray qebMemoryWith(int pointer, int version)
{
    QByteArray memory(kQebEventBufferSize, '\xFF');
    memory[2] = static_cast<char>(pointer >> 8);
    memory[3] = static_cast<char>(pointer);
    memory[14] = static_cast<char>(version);
    return memory;
}

void putBlock(QByteArray &memory, int block, const QByteArray &hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    // Copies a 16-byte record into the given block of the memory.
    std::copy(bytes.begin(), bytes.end(), memory.begin() + block * kEventRecord16Size);
}

}  // namespace

TEST(HistoryRing, RowsGoBackwardsFromTheWriteIndex)
{
    Ring ring;
    ring.writeAll();
    HistoryModel model;

    // Row r shows slot (index - r) taken round the 200 slots. With index 57, row 58 gives -1,
    // which is slot 199. Index 250 acts as 50, so row 1 is 49, and index -1 acts as 199, so row 1
    // is 198.
    const std::tuple<int, int, int> cases[] = {
        // write index, row, slot shown
        {0, 1, 199},
        {0, 200, 0},
        {57, 1, 56},
        {57, 57, 0},
        {57, 58, 199},
        {57, 200, 57},
        {199, 1, 198},
        {199, 200, 199},
        // An index beyond the ring is taken round it: every slot still shows once.
        {250, 1, 49},
        {250, 200, 50},
        {-1, 1, 198}};
    for (const auto &[index, row, slot] : cases) {
        model.fillGrid(ring.bytes(), index);
        EXPECT_EQ(slotShownIn(model, row), slot) << "index " << index << " row " << row;
    }
}

TEST(HistoryRing, ErasedBufferShowsOnlyTheRowNumbers)
{
    HistoryModel model;
    model.fillGrid(QByteArray(kStandardEventBufferSize, '\xFF'), 0);
    // 201 rows: the heading row and the 200 slots.
    ASSERT_EQ(model.gridRowCount(), 201);
    ASSERT_EQ(model.gridColumnCount(), 21);
    for (int row = 1; row <= 200; ++row) {
        EXPECT_EQ(model.cell(row, 0), QStringLiteral("%1").arg(row, 3, 10, QLatin1Char('0')));
        for (int column = 1; column < 21; ++column)
            ASSERT_TRUE(model.cell(row, column).isEmpty()) << row << "," << column;
    }
}

TEST(HistoryRing, ShortBufferReadsAsErasedBeyondItsEnd)
{
    Ring ring;
    ring.write(0, {24, 5, 17, 12, 30, 0});
    HistoryModel model;
    // Only one record of bytes is given. With write index 1, row 1 is slot 0 and row 2 would be
    // slot 199, beyond the data, so row 2 keeps only its number.
    model.fillGrid(ring.bytes().left(kEventRecord40Size), 1);
    EXPECT_EQ(model.cell(1, 1), QStringLiteral("2024-05-17 12:30:00"));
    EXPECT_TRUE(model.cell(2, 1).isEmpty());
    EXPECT_EQ(model.cell(2, 0), QStringLiteral("002"));
}

TEST(HistoryRing, RecordFillsEveryColumn)
{
    Ring ring;
    ring.write(4, {24, 12, 31, 23, 59, 30}, 0);
    char *r = ring.record(4);
    // Each byte maps to one column. Byte 11 adds 45 seconds to 23:59:30 on 31 December, carrying
    // to 2025-01-01 00:00:15. Bytes 16 to 19 are tenths of a volt, so 230 gives 23.0V and 138
    // gives 13.8V.
    const int bytes[][2] = {{1, 0x03}, {2, 0x32}, {3, 0x11}, {4, 0x20}, {11, 45}, {13, 0x00}, {14, 0x01}, {15, 0x03},
                            {16, 230}, {17, 138}, {18, 5},   {19, 0},   {20, 23}, {21, 31},   {22, 2}};
    for (const auto &[index, value] : bytes)
        r[index] = static_cast<char>(value);
    HistoryModel model;
    // Write index 5 puts slot 4 in row 1.
    model.fillGrid(ring.bytes(), 5);

    // Code 0 leaves the event column empty, and columns 17 to 20 stay empty for this record.
    const QStringList expected = {QStringLiteral("001"),
                                  QStringLiteral("2025-01-01 00:00:15"),
                                  QString(),
                                  QString(),
                                  QStringLiteral("C:OK S:OK"),
                                  QStringLiteral("C:ER "),
                                  QStringLiteral("S:ER"),
                                  QString(),
                                  QStringLiteral("0111 11111111111"),
                                  QStringLiteral("1"),
                                  QStringLiteral("23.0V"),
                                  QStringLiteral("13.8V"),
                                  QStringLiteral("0.5V"),
                                  QStringLiteral("0.0V"),
                                  QStringLiteral("23"),
                                  QStringLiteral("31"),
                                  QStringLiteral("2"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString()};
    for (int column = 0; column < 21; ++column)
        EXPECT_EQ(model.cell(1, column), expected[column]) << "column " << column;
}

TEST(HistoryRing, EventColumnNamesKnownCodesOnly)
{
    Ring ring;
    ring.write(0, {24, 5, 17, 12, 30, 0}, 16);
    ring.write(1, {24, 5, 17, 12, 31, 0}, 40);
    ring.write(2, {24, 5, 17, 12, 32, 0}, 32);
    HistoryModel model;
    // With write index 3, row 1 is slot 2 (code 32), row 2 is slot 1 (code 40) and row 3 is slot 0
    // (code 16).
    model.fillGrid(ring.bytes(), 3);
    EXPECT_EQ(model.cell(1, 2), QStringLiteral("WE 12 - POWRÓT"));
    // A code without a name never shows the text of another record.
    EXPECT_EQ(model.cell(2, 2), QString());
    EXPECT_EQ(model.cell(2, 1), QStringLiteral("2024-05-17 12:31:00"));
    EXPECT_EQ(model.cell(3, 2), QStringLiteral("WE 12 - ALARM"));

    // Sorting does not persist: the next fillGrid lays rows out in ring order again, so index 1
    // puts slot 0 in row 1 and slot 1 in row 200.
    model.sortByDate();
    model.fillGrid(ring.bytes(), 1);
    EXPECT_EQ(model.cell(1, 2), QStringLiteral("WE 12 - ALARM"));
    EXPECT_EQ(model.cell(200, 2), QString());
}

TEST(HistorySort, OrdersByDateWithEmptyRowsFirstAndKeepsEqualDatesInOrder)
{
    Ring ring;
    // Ring slots 0..5 newest last; the write index 6 shows slot 5 in row 1.
    ring.write(0, {24, 5, 17, 12, 0, 0});  // row 6
    ring.write(1, {24, 5, 17, 10, 0, 0});  // row 5, same date as row 3
    ring.write(2, {24, 0, 17, 10, 0, 0});  // row 4, epoch text
    ring.write(3, {24, 5, 17, 10, 0, 0});  // row 3
    ring.write(4, {24, 4, 31, 10, 0, 0});  // row 2, a day the calendar lacks
    ring.write(5, {25, 1, 1, 0, 0, 0});    // row 1
    HistoryModel model;
    model.fillGrid(ring.bytes(), 6);
    // Rows whose date ends in '?' and empty rows come first, keeping their order; the epoch text
    // then sorts as an early date. Equal dates keep their row order, so slot 3 from row 3 stays
    // before slot 1 from row 5.
    model.sortByDate();

    // The unreadable date and the 194 erased rows first, in their order, then by date.
    EXPECT_EQ(model.cell(1, 1), QStringLiteral("2024-04-31 10:00:00?"));
    for (int row = 2; row <= 195; ++row)
        ASSERT_TRUE(model.cell(row, 1).isEmpty()) << row;
    EXPECT_EQ(model.cell(196, 1), QStringLiteral("1976-01-10 00:00:00"));
    EXPECT_EQ(slotShownIn(model, 197), 3);
    EXPECT_EQ(slotShownIn(model, 198), 1);
    EXPECT_EQ(model.cell(199, 1), QStringLiteral("2024-05-17 12:00:00"));
    EXPECT_EQ(model.cell(200, 1), QStringLiteral("2025-01-01 00:00:00"));
    // Row numbers stay in place.
    EXPECT_EQ(model.cell(1, 0), QStringLiteral("001"));
    EXPECT_EQ(model.cell(200, 0), QStringLiteral("200"));
}

TEST(HistorySort, SortedGridIsStableUnderASecondSort)
{
    Ring ring;
    ring.writeAll();
    HistoryModel model;
    model.fillGrid(ring.bytes(), 80);
    // Index 80 leaves the stamps out of date order, so the first sort moves rows; the second sort
    // must leave every row, slot included, where it is.
    model.sortByDate();
    QStringList first;
    for (int row = 1; row <= 200; ++row)
        first << model.cell(row, 1) + model.cell(row, 14);
    model.sortByDate();
    for (int row = 1; row <= 200; ++row)
        EXPECT_EQ(model.cell(row, 1) + model.cell(row, 14), first[row - 1]);
    // Date texts compare as strings, and their fixed layout makes string order match date order.
    for (int row = 1; row < 200; ++row)
        ASSERT_LE(model.cell(row, 1), model.cell(row + 1, 1));
}

TEST(HistoryQeb, ShowsEveryBlockInStorageOrder)
{
    QByteArray memory = qebMemoryWith(1234, 3);
    putBlock(memory, 1, "2405171230000502000000000000B100");
    putBlock(memory, 24575, "2405171230000403010000000000B640");
    HistoryModel model;
    model.setLayout(HistoryLayout::Qeb);
    // Setting the layout alone sizes the grid to 24575 block rows plus the heading, in three
    // columns; rowCount leaves the heading row out.
    ASSERT_EQ(model.gridRowCount(), 24576);
    ASSERT_EQ(model.gridColumnCount(), 3);
    ASSERT_EQ(model.rowCount(), 24575);
    EXPECT_TRUE(model.cell(1, 0).isEmpty());

    model.fillGrid(memory, 0);
    // Pointer 1234 and version 3 come from block 0, which gets no row of its own.
    EXPECT_EQ(model.ptrLabel(), QStringLiteral("Ptr: 1234 (v3)"));
    EXPECT_EQ(model.cell(0, 2), QStringLiteral("Akcja"));
    EXPECT_EQ(model.cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(model.cell(1, 1), QStringLiteral("2024-05-17 12:30:00"));
    EXPECT_EQ(model.cell(1, 2), QStringLiteral("F+ Armed"));
    // Erased blocks still get a row, with the FF date and unknown type 15.
    EXPECT_EQ(model.cell(2, 1), QStringLiteral("20FF-FF-FF FF:FF:FF"));
    EXPECT_EQ(model.cell(2, 2), QStringLiteral("F- Unknown type: 15"));
    EXPECT_EQ(model.cell(24575, 0), QStringLiteral("24575"));
    EXPECT_EQ(model.cell(24575, 2), QStringLiteral("F- CHANGE IN3 to: ALARM [1]"));
    // Model row 24574 is grid row 24575, because the heading row is not a model row.
    EXPECT_EQ(model.data(model.index(24574, 2)).toString(), QStringLiteral("F- CHANGE IN3 to: ALARM [1]"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Data"));
}

TEST(HistoryQeb, ChangingTheLayoutEmptiesTheGrid)
{
    Ring ring;
    ring.writeAll();
    HistoryModel model;
    model.fillGrid(ring.bytes(), 0);
    // Switching layout clears the rows but keeps the column headings of the new layout.
    model.setLayout(HistoryLayout::Qeb);
    model.setLayout(HistoryLayout::Standard);
    EXPECT_EQ(model.gridColumnCount(), 21);
    EXPECT_TRUE(model.cell(1, 0).isEmpty());
    EXPECT_TRUE(model.cell(1, 1).isEmpty());
    EXPECT_EQ(model.cell(0, 8), QStringLiteral("Wejścia"));
}

TEST(HistoryLabels, ReadSetsFirmwareAndSerialAndFileSetsItsName)
{
    Ring ring;
    ring.write(0, {24, 5, 17, 12, 0, 0});
    ring.write(1, {24, 5, 17, 11, 0, 0});
    HistoryModel model;
    EXPECT_EQ(model.firmwareLabel(), QStringLiteral("?"));
    EXPECT_EQ(model.serialNumberLabel(), QStringLiteral("?"));
    EXPECT_FALSE(model.hasHistory());

    // The read carries the ring, write index 2, firmware 5, 12, 3 and the serial; index 2 puts
    // slot 1 (11:00) in row 1.
    model.showRead({ring.bytes(), 2, 5, 12, 3, QStringLiteral("SN 004711")});
    EXPECT_TRUE(model.hasHistory());
    EXPECT_EQ(model.firmwareLabel(), QStringLiteral("05.12 f03"));
    EXPECT_EQ(model.serialNumberLabel(), QStringLiteral("SN 004711"));
    EXPECT_EQ(model.cell(1, 1), QStringLiteral("2024-05-17 11:00:00"));  // ring order

    // A file history has no firmware, shows the path in the serial label and is sorted by date, so
    // the two records end up in rows 199 and 200.
    model.showFileHistory(ring.bytes(), 2, QStringLiteral("/home/serwis/obiekt.bCFG"));
    EXPECT_EQ(model.firmwareLabel(), QStringLiteral("?"));
    EXPECT_EQ(model.serialNumberLabel(), QStringLiteral("/home/serwis/obiekt.bCFG"));
    EXPECT_EQ(model.cell(199, 1), QStringLiteral("2024-05-17 11:00:00"));  // date order
    EXPECT_EQ(model.cell(200, 1), QStringLiteral("2024-05-17 12:00:00"));
}

TEST(HistoryQeb, NewestRowIsTheLatestDateTheCalendarHas)
{
    QByteArray memory = qebMemoryWith(1234, 3);
    putBlock(memory, 10, "2405171230000502000000000000B100");
    // 30 February is no calendar day, so row 20 is passed over even though its text sorts latest;
    // row 30 beats row 40 by one second.
    putBlock(memory, 20, "2502301230000502000000000000B100");
    putBlock(memory, 30, "2412311159590502000000000000B100");
    putBlock(memory, 40, "2412311159580502000000000000B100");
    HistoryModel model;
    model.setLayout(HistoryLayout::Qeb);
    model.fillGrid(memory, 0);
    // The latest text names a day February lacks; the erased blocks have no date at all.
    ASSERT_EQ(model.cell(20, 1), QStringLiteral("2025-02-30 12:30:00"));
    EXPECT_EQ(model.newestGridRow(), 30);
}

TEST(HistoryFuzz, RandomMemoryAndIndicesAlwaysGiveAFullGrid)
{
    std::mt19937 rng(4242);
    HistoryModel model;
    for (int round = 0; round < 200; ++round) {
        // Buffer lengths run from empty to 100 bytes past a full ring. The index can be negative,
        // from -999 to 999, because the random value is cast to int before the remainder.
        QByteArray ring(static_cast<qsizetype>(rng() % (kStandardEventBufferSize + 100)), '\0');
        for (char &b : ring)
            b = static_cast<char>(rng());
        model.fillGrid(ring, static_cast<int>(rng()) % 1000);
        model.sortByDate();
        for (int row = 1; row <= 200; ++row)
            ASSERT_EQ(model.cell(row, 0).toInt(), row);
    }
    model.setLayout(HistoryLayout::Qeb);
    QByteArray memory(kQebEventBufferSize, '\0');
    for (char &b : memory)
        b = static_cast<char>(rng());
    model.fillGrid(memory, 0);
    model.sortByDate();
    // Only every 97th row is checked, to keep the 24575-row grid cheap. Dates are 19 characters
    // even for random bytes because they are copied, not checked.
    for (int row = 1; row < model.gridRowCount(); row += 97) {
        ASSERT_EQ(model.cell(row, 0), QString::number(row));
        ASSERT_EQ(model.cell(row, 1).size(), 19);
        ASSERT_TRUE(model.cell(row, 2).startsWith(QLatin1Char('F')));
    }
}
