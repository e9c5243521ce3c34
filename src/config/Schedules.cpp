/*
 * Moves schedule rows between the editor's controls, a plain ScheduleRow value and 8-byte records
 * in the configuration image. readRow and writeRow reach the controls through arrays resolved once
 * per pass in RowIds. encodeSchedule and decodeSchedule map a row to and from its record.
 * checkScheduleRow replaces any date, time or action it does not accept with the empty entry. The
 * per-row buttons switch the mode or fill a whole-day span, and they end in checkSchedules so
 * every row's controls hold accepted values.
 */
#include "config/Schedules.h"

#include "config/ConfigImage.h"
#include "config/EditorModel.h"
#include "config/ImageLayout.h"
#include "config/ValueLists.h"

#include <QDate>

namespace kavdex {

namespace {

QString str(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// Bit 7 of byte 0 marks a weekly record. The days occupy bits from 0 upward, so they must stay
// below this bit.
constexpr int kWeeklyFlag = 0x80;

// A number piece of a masked text; blanks and anything not a number count as 0.
int piece(const QString &text, int from, int length)
{
    bool ok = false;
    const int value = text.mid(from, length).trimmed().toInt(&ok);
    // Negative values are also turned into 0, so a byte built from a piece is never negative.
    return ok && value >= 0 ? value : 0;
}

// Decimal text of a byte with a leading "0", keeping the last two characters.
QString twoDigits(int value)
{
    // 7 gives "07" and 12 gives "012", cut to "12". Values above 99 keep only their last two
    // digits, so 255 gives "55".
    return (QLatin1Char('0') + QString::number(value)).right(2);
}

bool numberPiece(const QString &text, int &value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (const QChar c : trimmed) {
        // QChar::isDigit accepts digits from other scripts, so the check for code 127 limits
        // pieces to ASCII digits. Signs are rejected as well, so negative pieces never pass.
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    }
    value = trimmed.toInt();
    return true;
}

// The schedule arrays, resolved once per pass over the rows.
struct RowIds {
    // The arrays are looked up by name once here, so a pass over every row does not resolve each
    // name again per row.
    explicit RowIds(const EditorModel &m)
        : mode(m.array(str("SchMode"))), day(m.array(str("SchDay"))), date(m.array(str("SchDate"))),
          start(m.array(str("SchTime1"))), end(m.array(str("SchTime2"))), action(m.array(str("SchAction")))
    {
    }
    ControlSet::ArrayRef mode, day, date, start, end, action;
};

ScheduleRow readRow(const EditorModel &m, const RowIds &ids, int r)
{
    ScheduleRow row;
    row.weekly = m.checked(ids.mode(r));
    for (int d = 1; d <= kWeekDays; ++d)
        row.days[static_cast<size_t>(d - 1)] = m.checked(ids.day(r, d));
    row.date = m.text(ids.date(r));
    row.start = m.text(ids.start(r));
    row.end = m.text(ids.end(r));
    row.action = m.itemIndex(ids.action(r));
    return row;
}

// The date edit is only hidden in weekly mode and keeps its text, so switching back shows the
// earlier date.
void setMode(EditorModel &m, const RowIds &ids, int r, bool weekly)
{
    m.setVisible(ids.date(r), !weekly);
    for (int d = 1; d <= kWeekDays; ++d)
        m.setVisible(ids.day(r, d), weekly);
    m.setChecked(ids.mode(r), weekly);
}

void writeRow(EditorModel &m, const RowIds &ids, int r, const ScheduleRow &row)
{
    for (int d = 1; d <= kWeekDays; ++d)
        m.setChecked(ids.day(r, d), row.days[static_cast<size_t>(d - 1)]);
    m.setText(ids.date(r), row.date);
    m.setText(ids.start(r), row.start);
    m.setText(ids.end(r), row.end);
    m.setItemIndex(ids.action(r), row.action);
    // The mode is applied after the fields are filled, so the mode box and visibility end up
    // following row.weekly.
    setMode(m, ids, r, row.weekly);
}

}  // namespace

bool isValidScheduleDate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    int year = 0, month = 0, day = 0;
    if (parts.size() != 3 || !numberPiece(parts[0], year) || !numberPiece(parts[1], month)
        || !numberPiece(parts[2], day))
        return false;
    // QDate::isValid checks month lengths and leap years, so day 29 of month 2 fails in a non-leap
    // year even though each piece is numeric.
    return QDate::isValid(year, month, day);
}

bool isValidScheduleTime(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    int hour = 0, minute = 0;
    if (parts.size() != 2 || !numberPiece(parts[0], hour) || !numberPiece(parts[1], minute))
        return false;
    // Hours must be 0 to 23 and minutes 0 to 59. kWholeDayEnd and the empty time are accepted only
    // by the callers that test for them explicitly.
    return hour < 24 && minute < 60;
}

bool isAcceptedScheduleTime(const QString &text)
{
    return text == str(kEmptyScheduleTime) || text == str(kWholeDayEnd) || isValidScheduleTime(text);
}

bool isAcceptedScheduleDate(const QString &text)
{
    return text == str(kEmptyScheduleDate) || isValidScheduleDate(text);
}

void checkScheduleRow(ScheduleRow &row)
{
    const QString emptyDate = str(kEmptyScheduleDate);
    if (row.date != emptyDate && !isValidScheduleDate(row.date))
        row.date = emptyDate;
    const QString emptyTime = str(kEmptyScheduleTime);
    for (QString *time : {&row.start, &row.end}) {
        if (*time != emptyTime && *time != str(kWholeDayEnd) && !isValidScheduleTime(*time))
            *time = emptyTime;
    }
    // An action index outside the schedule action list falls back to entry 0.
    if (row.action < 0 || row.action >= scheduleActionList().size())
        row.action = 0;
}

QByteArray encodeSchedule(const ScheduleRow &row)
{
    // The record starts zero-filled, so a weekly record leaves bytes 1 and 2 at 0.
    QByteArray record(kScheduleRecordSize, '\0');
    if (row.weekly) {
        int bits = kWeeklyFlag;
        for (int d = 0; d < kWeekDays; ++d)
            bits |= row.days[static_cast<size_t>(d)] ? 1 << d : 0;
        record[0] = static_cast<char>(bits);
    } else {
        // These are characters 2-3, 5-6 and 8-9 of "YYYY-MM-DD": the year within its century, the
        // month and the day. A two-digit piece is at most 99, so bit 7 stays clear and
        // decodeSchedule reads the record as dated.
        record[0] = static_cast<char>(piece(row.date, 2, 2));
        record[1] = static_cast<char>(piece(row.date, 5, 2));
        record[2] = static_cast<char>(piece(row.date, 8, 2));
    }
    // Times are "HH:MM", read from characters 0-1 and 3-4; blank positions in the masked text
    // count as 0.
    record[3] = static_cast<char>(piece(row.start, 0, 2));
    record[4] = static_cast<char>(piece(row.start, 3, 2));
    record[5] = static_cast<char>(piece(row.end, 0, 2));
    record[6] = static_cast<char>(piece(row.end, 3, 2));
    record[7] = static_cast<char>(row.action);
    return record;
}

ScheduleRow decodeSchedule(QByteArrayView record)
{
    // Bytes are read as unsigned, so a set bit 7 is tested correctly. The view must hold at least
    // kScheduleRecordSize bytes.
    const auto byte = [&record](int i) { return static_cast<quint8>(record[i]); };
    ScheduleRow row;
    row.weekly = (byte(0) & kWeeklyFlag) != 0;
    if (row.weekly) {
        for (int d = 0; d < kWeekDays; ++d)
            row.days[static_cast<size_t>(d)] = (byte(0) >> d) & 1;
    } else {
        // The year is always prefixed with "20", so a dated record always shows a year from 2000
        // to 2099.
        row.date = QStringLiteral("20") + twoDigits(byte(0)) + QLatin1Char('-') + twoDigits(byte(1)) + QLatin1Char('-')
                   + twoDigits(byte(2));
    }
    row.start = twoDigits(byte(3)) + QLatin1Char(':') + twoDigits(byte(4));
    row.end = twoDigits(byte(5)) + QLatin1Char(':') + twoDigits(byte(6));
    row.action = byte(7);
    return row;
}

ScheduleRow scheduleRow(const EditorModel &m, int r)
{
    return readRow(m, RowIds(m), r);
}

void setScheduleRow(EditorModel &m, int r, const ScheduleRow &row)
{
    writeRow(m, RowIds(m), r, row);
}

void setScheduleMode(EditorModel &m, int r, bool weekly)
{
    setMode(m, RowIds(m), r, weekly);
}

// Every row is checked afterwards, so text that was hidden and is now shown gets replaced by the
// empty entry if it is not accepted.
void switchScheduleRow(EditorModel &m, int r, bool weekly)
{
    setScheduleMode(m, r, weekly);
    checkSchedules(m);
}

// Only the date, the times and the action are written back; the mode box and day boxes stay as
// they are.
void checkSchedules(EditorModel &m)
{
    const RowIds ids(m);
    for (int r = 1; r <= kScheduleCount; ++r) {
        ScheduleRow row = readRow(m, ids, r);
        checkScheduleRow(row);
        m.setText(ids.date(r), row.date);
        m.setText(ids.start(r), row.start);
        m.setText(ids.end(r), row.end);
        m.setItemIndex(ids.action(r), row.action);
    }
}

void writeSchedules(EditorModel &m, ConfigImage &image)
{
    const RowIds ids(m);
    for (int r = 1; r <= kScheduleCount; ++r) {
        const ScheduleRow row = readRow(m, ids, r);
        const QByteArray record = encodeSchedule(row);
        // Record r starts at kScheduleOffset + (r - 1) * 8; for example, row 3 lands at 4818.
        image.setBytes(kScheduleOffset + (r - 1) * kScheduleRecordSize, record);
        m.log(QLatin1Char('<') + QString::number(static_cast<quint8>(record[0])) + QLatin1Char('>'), LogStamp::Plain);
        m.log(QLatin1Char('[') + row.start + QLatin1Char(']'), LogStamp::Plain);
    }
    // The eight bytes after the last record are always cleared, whatever the image held there
    // before.
    image.setBytes(kScheduleTrailerOffset, QByteArray(kScheduleRecordSize, '\0'));
}

void showSchedules(EditorModel &m, const ConfigImage &image)
{
    const RowIds ids(m);
    for (int r = 1; r <= kScheduleCount; ++r) {
        const int offset = kScheduleOffset + (r - 1) * kScheduleRecordSize;
        const ScheduleRow row = decodeSchedule(QByteArrayView(image.data() + offset, kScheduleRecordSize));
        // The log shows byte 0 as an unsigned number. A weekly record logs 128 or more; a dated
        // one logs the year within its century.
        m.log(QLatin1Char('[') + QString::number(image.byte(offset)) + QLatin1Char(']'), LogStamp::Plain);
        if (!row.weekly)
            m.log(row.date, LogStamp::Plain);
        ScheduleRow shown = row;
        if (row.weekly)  // the date field keeps its text in weekly mode
            shown.date = m.text(ids.date(r));
        writeRow(m, ids, r, shown);
    }
}

void installScheduleButtons(EditorModel &m)
{
    for (int r = 1; r <= kScheduleCount; ++r) {
        // Each lambda captures its row by value, so every button switches only its own row; the
        // button name comes from the control found for that row.
        m.addClickHandler(m.control(m.id(str("SchWeekly"), r)).name,
                          [r](EditorModel &model) { switchScheduleRow(model, r, true); });
        m.addClickHandler(m.control(m.id(str("SchDated"), r)).name,
                          [r](EditorModel &model) { switchScheduleRow(model, r, false); });
        m.addClickHandler(m.control(m.id(str("SchWholeDay"), r)).name, [r](EditorModel &model) {
            // The whole-day texts are written and then checked like any other input.
            model.setText(model.id(str("SchTime1"), r), str(kWholeDayStart));
            model.setText(model.id(str("SchTime2"), r), str(kWholeDayEnd));
            checkSchedules(model);
        });
    }
    m.addClickHandler(str("ButtonSchCheck"), checkSchedules);
}

}  // namespace kavdex
