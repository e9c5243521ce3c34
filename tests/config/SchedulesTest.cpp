/*
 * Checks the eight-byte schedule record. encodeSchedule turns a ScheduleRow into its bytes, and
 * checkScheduleRow clears the texts and actions it rejects. The editor build writes rows into the
 * image from offset 4802 and logs them, and showImage turns records back into controls and log
 * lines. The editor tests change controls by base name, row and day column, then call build() to
 * fill image, log and stamps.
 */
#include "ConfigTestSupport.h"

#include "config/Schedules.h"

#include <gtest/gtest.h>

namespace kavdex::test {
namespace {

// Builds an expected record from int values. The cast to char lets bytes above 127, such as 0x91,
// be written as plain numbers.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out.append(static_cast<char>(v));
    return out;
}

TEST(Schedules, RowsBecomeTheirRecords)
{
    ScheduleRow weekly;
    weekly.days[0] = weekly.days[4] = true;  // Monday, Friday
    weekly.start = s("08:00");
    weekly.end = s("16:30");
    weekly.action = 3;
    // The record is a flags byte, two zero bytes, start hour and minute, end hour and minute, then
    // the action. 0x91 is the 0x80 of the default row below plus bits 0 and 4 for the two checked
    // days.
    EXPECT_EQ(encodeSchedule(weekly), bytes({0x91, 0, 0, 8, 0, 16, 30, 3}));

    ScheduleRow dated;
    dated.weekly = false;
    dated.date = s("2024-12-31");
    dated.start = s("00:00");
    dated.end = s("24:00");
    dated.action = 16;
    // In a dated row the first three bytes are year within the century, month and day (24, 12, 31)
    // in place of the flags and zeros.
    EXPECT_EQ(encodeSchedule(dated), bytes({24, 12, 31, 0, 0, 24, 0, 16}));

    // A default row has weekly left on, no days and zero times, so only the 0x80 flag remains.
    EXPECT_EQ(encodeSchedule(ScheduleRow{}), bytes({0x80, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Schedules, TheCheckResetsInvalidTexts)
{
    struct Case {
        const char *date, *start, *end;
        int action;
        const char *dateAfter, *startAfter, *endAfter;
        int actionAfter;
    };
    // Impossible dates and times (30 February, 55:55, 23:60, 24:01) go back to their empty masks,
    // while 24:00 is kept. Actions 17 and -1 become 0, while 2 and 16 stay. Partly typed texts
    // such as 2024-1 -05 and 7 :30 stay as typed, yet the end time 12:   is cleared.
    const Case cases[] = {
        {"2024-02-30", "08:00", "24:00", 2, "20  -  -  ", "08:00", "24:00", 2},
        {"2024-02-29", "55:55", "23:60", 17, "2024-02-29", "  :  ", "  :  ", 0},
        {"20  -  -  ", "  :  ", "24:01", -1, "20  -  -  ", "  :  ", "  :  ", 0},
        {"2024-1 -05", "7 :30", "12:  ", 16, "2024-1 -05", "7 :30", "  :  ", 16},
    };
    for (const Case &c : cases) {
        ScheduleRow row;
        row.date = s(c.date);
        row.start = s(c.start);
        row.end = s(c.end);
        row.action = c.action;
        checkScheduleRow(row);
        EXPECT_EQ(row.date, s(c.dateAfter)) << c.date;
        EXPECT_EQ(row.start, s(c.startAfter)) << c.start;
        EXPECT_EQ(row.end, s(c.endAfter)) << c.end;
        EXPECT_EQ(row.action, c.actionAfter);
    }
}

TEST(Schedules, EditorRowsAreWrittenAndLogged)
{
    Editor e;
    EditorModel &m = e.model;
    // The editor counts days from 1, so days 1 and 5 here are days[0] and days[4] of the first
    // test.
    m.setChecked(e.id("SchDay", 1, 1), true);
    m.setChecked(e.id("SchDay", 1, 5), true);
    m.setText(e.id("SchTime1", 1), s("08:00"));
    m.setText(e.id("SchTime2", 1), s("16:30"));
    m.setItemIndex(e.id("SchAction", 1), 3);
    m.userClick(s("SchDated_2"));
    m.setText(e.id("SchDate", 2), s("2024-12-31"));
    // The whole-day click is the only time input row 2 gets, yet its record carries 00:00 and
    // 24:00.
    m.userClick(s("SchWholeDay_2"));
    m.setItemIndex(e.id("SchAction", 2), 16);
    m.userClick(s("SchDated_3"));
    // The build rejects 30 February, so row 3's record is all zeros and its date control returns
    // to the empty mask.
    m.setText(e.id("SchDate", 3), s("2024-02-30"));
    e.build();
    // Records lie 8 bytes apart, one per row in order.
    EXPECT_EQ(QByteArray(e.image.data() + 4802, 8), bytes({0x91, 0, 0, 8, 0, 16, 30, 3}));
    EXPECT_EQ(QByteArray(e.image.data() + 4810, 8), bytes({24, 12, 31, 0, 0, 24, 0, 16}));
    EXPECT_EQ(QByteArray(e.image.data() + 4818, 8), bytes({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(e.text("SchDate", 3), s("20  -  -  "));
    ASSERT_EQ(e.log.size(), 54);
    // The log gives row 1's flags byte in decimal (0x91 is 145) and its start time, then row 2's
    // year byte and start time.
    EXPECT_EQ(e.log.mid(0, 4), (QStringList{s("<145>"), s("[08:00]"), s("<24>"), s("[00:00]")}));
    EXPECT_EQ(e.stamps.count(LogStamp::Plain), 54);
}

TEST(Schedules, RecordsAreShownAndLogged)
{
    Editor e;
    ConfigImage image;
    image.setBytes(4802, bytes({24, 12, 31, 0, 0, 24, 0, 16}));
    image.setBytes(4810, QByteArray(8, '\xFF'));
    showImage(e.model, image);
    EXPECT_FALSE(e.model.checked(e.id("SchMode", 1)));
    EXPECT_TRUE(e.model.control(e.id("SchDate", 1)).visible);
    EXPECT_EQ(e.text("SchDate", 1), s("2024-12-31"));
    EXPECT_EQ(e.text("SchTime2", 1), s("24:00"));
    EXPECT_EQ(e.model.itemIndex(e.id("SchAction", 1)), 16);
    // An erased record: weekly with every day, times 55:55 reset by the check.
    EXPECT_TRUE(e.model.checked(e.id("SchMode", 2)));
    for (int d = 1; d <= 7; ++d)
        EXPECT_TRUE(e.model.checked(e.id("SchDay", 2, d)));
    EXPECT_EQ(e.text("SchTime1", 2), s("  :  "));
    // An empty record shows as 00:00.
    EXPECT_EQ(e.text("SchTime1", 3), s("00:00"));
    // A dated record logs its year byte in brackets and then its date. The erased record logs its
    // flags byte 255.
    EXPECT_EQ(e.log.mid(0, 3), (QStringList{s("[24]"), s("2024-12-31"), s("[255]")}));
}

}  // namespace
}  // namespace kavdex::test
