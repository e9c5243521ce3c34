/*
 * Presents the module's event buffer as a table with a title row at grid row 0, so model row r is
 * grid row r + 1. In the standard layout, fillStandard decodes all 200 ring slots of 40-byte
 * records at once into standardRows_, newest first from the write index. In the QEB layout the raw
 * memory stays in qebMemory_, and recordCell decodes a 16-byte block only when a cell is asked
 * for. rowSource_ maps each grid row below the titles to its slot or block, and sortByDate
 * reorders it. Call setLayout before filling, because a change of layout resets the contents, and
 * fillGrid restores the identity order before each fill.
 */
#include "monitor/HistoryModel.h"

#include "monitor/EventRecordDecoder.h"
#include "monitor/EventTexts.h"
#include "monitor/MonitorLogging.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <numeric>

namespace kavdex {

namespace {

// Only the first 200 grid rows are sorted; in the QEB grid any rows after them keep their order.
constexpr int kSortedRows = 200;
constexpr int kSecondsPerDay = 24 * 60 * 60;

qint64 secondsOf(QDate date, QTime time)
{
    // Seconds counted from the Julian day, so two keys compare as moments in time.
    return date.toJulianDay() * kSecondsPerDay + time.msecsSinceStartOfDay() / 1000;
}

// The date column read in the program's date format; text that does not read (an empty
// row) counts as the zero date 1899-12-30, so that such rows collect at the top.
// "yyyy-MM-dd hh:mm:ss" is read digit by digit: the QEB grid asks this of 24575 rows, and
// parsing each through a format string took a tenth of a second.
qint64 dateSortKey(const QString &text)
{
    // Rows that give this key sort before every real date and never count as the newest.
    static const qint64 zeroDate = secondsOf(QDate(1899, 12, 30), QTime(0, 0));
    static constexpr char16_t kShape[] = u"dddd-dd-dd dd:dd:dd";
    if (text.size() != 19)
        return zeroDate;
    for (int i = 0; i < 19; ++i) {
        const char16_t c = text[i].unicode();
        // A "d" position needs a digit, and every other position needs exactly the character
        // shown, so "2023-1-05 ..." fails on length or shape.
        if (kShape[i] == u'd' ? c < u'0' || c > u'9' : c != kShape[i])
            return zeroDate;
    }
    const auto number = [&](int from, int digits) {
        int value = 0;
        for (int i = from; i < from + digits; ++i)
            value = value * 10 + (text[i].unicode() - u'0');
        return value;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    // Digits that fit the shape can still name no date or time, such as month 13 or hour 25; these
    // also give the zero date.
    if (!date.isValid() || !time.isValid())
        return zeroDate;
    return secondsOf(date, time);
}

// A copy of the buffer of exactly size bytes; what the buffer lacks reads as erased.
QByteArray erasedPadded(QByteArrayView buffer, qsizetype size)
{
    // Every byte starts erased and the buffer is copied over it; a buffer longer than size is cut
    // to size.
    QByteArray bytes(size, static_cast<char>(kErasedByte));
    std::copy_n(buffer.data(), std::min(buffer.size(), size), bytes.data());
    return bytes;
}

}  // namespace

HistoryModel::HistoryModel(QObject *parent) : QAbstractTableModel(parent)
{
    setLayout(HistoryLayout::Standard);
}

qsizetype HistoryModel::eventBufferSize(HistoryLayout layout)
{
    return layout == HistoryLayout::Qeb ? kQebEventBufferSize : kStandardEventBufferSize;
}

void HistoryModel::setLayout(HistoryLayout layout)
{
    // rowSource_ is empty only before the first call from the constructor, so that call always
    // builds the rows.
    if (layout == layout_ && !rowSource_.empty())
        return;
    beginResetModel();
    layout_ = layout;
    filled_ = false;
    // One entry per grid row below the title row.
    rowSource_.assign(static_cast<size_t>(gridRowCount() - 1), 0);
    // QEB rows take blocks from 1 on, so block 0 is never shown; standard rows start at slot 0.
    std::iota(rowSource_.begin(), rowSource_.end(), layout == HistoryLayout::Qeb ? 1 : 0);
    // One decoded row per ring slot in the standard layout, none for QEB.
    standardRows_.assign(layout == HistoryLayout::Qeb ? 0 : kEventRingSlots, StandardRow{});
    qebMemory_.clear();
    endResetModel();
}

void HistoryModel::fillGrid(QByteArrayView eventBuffer, int writeIndex)
{
    // Resetting the mapping keeps an earlier sortByDate from carrying over to the new contents.
    std::iota(rowSource_.begin(), rowSource_.end(), layout_ == HistoryLayout::Qeb ? 1 : 0);
    if (layout_ == HistoryLayout::Qeb)
        fillQeb(eventBuffer);
    else
        fillStandard(eventBuffer, writeIndex);
    // Before the first fill, every cell below the titles is empty.
    filled_ = true;
    // The shape stays: a view keeps its column widths and scroll position.
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void HistoryModel::fillStandard(QByteArrayView eventBuffer, int writeIndex)
{
    const QByteArray ring = erasedPadded(eventBuffer, kStandardEventBufferSize);
    // The ring has slots 0..199 only; a larger index is taken round the ring so that
    // every slot is still shown once.
    int slot = ((writeIndex % kEventRingSlots) + kEventRingSlots) % kEventRingSlots;
    for (StandardRow &row : standardRows_) {
        // The slot is stepped back before it is read, so the first row is the slot before the
        // write index, the last one written; write index 0 gives slots 199, 198, ..., 0.
        slot = slot == 0 ? kEventRingSlots - 1 : slot - 1;
        const QByteArrayView record(ring.constData() + qsizetype{slot} * kEventRecord40Size, kEventRecord40Size);
        const auto at = [&](int i) { return static_cast<int>(static_cast<quint8>(record[i])); };
        row.fill(QString());
        // An empty slot keeps a blank row, whose empty date sorts to the top.
        if (at(1) == kEventRecord40EmptySlot)
            continue;
        // Columns 1..20 live at index column - 1.
        row[0] = FormatEventDate(at(5), at(6), at(7), at(8), at(9), at(10), at(11));
        row[1] = EventText(record).value_or(QString());
        for (int phone = 0; phone < 4; ++phone)
            row[static_cast<size_t>(3 + phone)] = FormatReportStatus(at(1 + phone));
        row[7] = InputStatesText(at(13), at(14));
        // Only the low bit of byte 15 is shown.
        row[8] = (at(15) & 1) ? QStringLiteral("1") : QStringLiteral("0");
        for (int input = 0; input < 4; ++input)
            row[static_cast<size_t>(9 + input)] = FormatTenths(at(16 + input));
        for (int value = 0; value < 3; ++value)
            row[static_cast<size_t>(13 + value)] = QString::number(at(20 + value));
    }
}

void HistoryModel::fillQeb(QByteArrayView eventBuffer)
{
    qebMemory_ = erasedPadded(eventBuffer, kQebEventBufferSize);
    const auto at = [&](int i) { return static_cast<int>(static_cast<quint8>(qebMemory_[i])); };
    // The pointer is two bytes, high byte first: 0x01 and 0x2C give "Ptr: 300".
    ptrLabel_ = QStringLiteral("Ptr: ") + QString::number(at(kQebPointerOffset) * 256 + at(kQebPointerOffset + 1))
                + QStringLiteral(" (v") + QString::number(at(kQebVersionOffset)) + QStringLiteral(")");
    Q_EMIT labelsChanged();
}

void HistoryModel::sortByDate()
{
    // Grid rows 1..rows are sorted, which means rowSource_ entries 0..rows-1.
    const int rows = std::min(kSortedRows, static_cast<int>(rowSource_.size()));
    std::vector<std::pair<qint64, int>> keyed;
    keyed.reserve(static_cast<size_t>(rows));
    // Keys come from the date column as currently mapped, paired with the source of the row.
    for (int r = 1; r <= rows; ++r)
        keyed.emplace_back(dateSortKey(cell(r, 1)), rowSource_[static_cast<size_t>(r - 1)]);
    // A stable sort keeps ring order among equal keys, so blank rows stay in their order at the
    // top.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (int r = 0; r < rows; ++r)
        rowSource_[static_cast<size_t>(r)] = keyed[static_cast<size_t>(r)].second;
    if (rows > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
}

void HistoryModel::showRead(const EventBufferRead &read)
{
    qCDebug(lcMonitor) << "event buffer of" << read.buffer.size() << "bytes, write index" << read.writeIndex;
    hasHistory_ = true;
    setLabels(FirmwareVersionText(read.firmwareMajor, read.firmwareMinor, read.firmwareBuild), read.serialNumber);
    fillGrid(read.buffer, read.writeIndex);
}

void HistoryModel::showFileHistory(QByteArrayView historyBytes, int writeIndex, const QString &configName)
{
    // The grid is filled before sorting, because sortByDate reads the filled date cells.
    fillGrid(historyBytes, writeIndex);
    hasHistory_ = true;
    setLabels(QStringLiteral("?"), configName);
    sortByDate();
}

void HistoryModel::setLabels(const QString &firmware, const QString &serialNumber)
{
    firmwareLabel_ = firmware;
    serialNumberLabel_ = serialNumber;
    Q_EMIT labelsChanged();
}

int HistoryModel::newestGridRow() const
{
    // Starting from the zero-date key means a row without a readable date never wins; with no
    // dated row the result is -1.
    static const qint64 zeroDate = dateSortKey(QString());
    int newest = -1;
    qint64 newestKey = zeroDate;
    for (int row = 1; row < gridRowCount(); ++row) {
        const qint64 key = dateSortKey(cell(row, 1));
        // Strictly greater, so among rows with the same newest date the first one in grid order is
        // kept.
        if (key > newestKey) {
            newestKey = key;
            newest = row;
        }
    }
    return newest;
}

int HistoryModel::gridRowCount() const
{
    // The title row is included: 201 rows in the standard layout, and kQebEventBlocks in the QEB
    // layout, which shows blocks 1 to kQebEventBlocks-1.
    return layout_ == HistoryLayout::Qeb ? kQebEventBlocks : kEventRingSlots + 1;
}

int HistoryModel::gridColumnCount() const
{
    return static_cast<int>(historyColumns(layout_).size());
}

QString HistoryModel::cell(int gridRow, int column) const
{
    if (gridRow < 0 || gridRow >= gridRowCount() || column < 0 || column >= gridColumnCount())
        return {};
    if (gridRow == 0)
        return historyColumnTitle(layout_, column);
    if (!filled_)
        return {};
    if (column == 0)
        return layout_ == HistoryLayout::Qeb ? QString::number(gridRow) : ZeroPad(gridRow, 3);
    // Column 0 is handled above, so recordCell only sees columns 1 and up.
    return recordCell(rowSource_[static_cast<size_t>(gridRow - 1)], column);
}

QString HistoryModel::recordCell(int source, int column) const
{
    if (layout_ == HistoryLayout::Standard)
        return standardRows_[static_cast<size_t>(source)][static_cast<size_t>(column - 1)];
    // The block of source n starts at byte n * 16 of the QEB memory.
    const QByteArrayView block(qebMemory_.constData() + qsizetype{source} * kEventRecord16Size, kEventRecord16Size);
    // Uppercase hex, 32 characters per block, as the decoders expect.
    const QString hex = QString::fromLatin1(block.toByteArray().toHex().toUpper());
    // Column 1 is the date, and every other column, which means only column 2 in the QEB table, is
    // the event text.
    return column == 1 ? FormatRecordDate(hex) : DecodeEventRecord(hex);
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    // The title row is served through headerData, not as a data row.
    return parent.isValid() ? 0 : gridRowCount() - 1;
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : gridColumnCount();
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    // The model row is shifted by one past the grid's title row.
    return cell(index.row() + 1, index.column());
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return historyColumnTitle(layout_, section);
}

}  // namespace kavdex
