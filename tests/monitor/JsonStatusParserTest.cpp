/*
 * Tests JSON status lines on a QEB monitor: the "D" member picks the record type, and the parser
 * writes cells of a display grid addressed by column and row, a trace into a terminal status row
 * and errors into the log. The helpers read one cell, or list a column's non-empty cells as
 * "row:text" so that a whole column can be compared at once.
 */
#include "MonitorFixture.h"

namespace kavdex {
namespace {

class JsonStatusTest : public QebMonitorFixture {
protected:
    QString cell(int column, int row) const { return core.display().value(gridItem(column, row)); }
    // Cells of a column that hold text.
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < kGridRows; ++row) {
            if (!cell(column, row).isEmpty())
                texts += QStringLiteral("%1:").arg(row) + cell(column, row);
        }
        return texts;
    }
};

TEST_F(JsonStatusTest, EventRecordsFillColumnTwoFromRowSixteen)
{
    // A type 24 record is written to column 2 starting at row 16; the longer line adds a second
    // entry at row 17, which shows as a single space.
    ASSERT_TRUE(line(QStringLiteral(R"({"D":24,"M":"2405171230000502000000000000B100"})")));
    EXPECT_EQ(column(2), QStringList{QStringLiteral("16:2024-05-17 12:30:00 F+ Armed")});
    ASSERT_TRUE(line(QStringLiteral(R"({"D":24,"M":"2405171230000502000000000000B10012345678"})")));
    EXPECT_EQ(column(2), (QStringList{QStringLiteral("16:2024-05-17 12:30:00 F+ Armed"), QStringLiteral("17: ")}));
}

TEST_F(JsonStatusTest, MainStateAlarm)
{
    // A type 13 line fills rows 0 to 3 of column 2 with main state, shredder, alarm source and
    // power state.
    ASSERT_TRUE(line(QStringLiteral(R"({"D":13,"M":"070100"})")));
    EXPECT_EQ(cell(2, 0), QStringLiteral("Main state   : Alarm !"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("Power state  : External power ON"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("Shredder     : Not active"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("Alarm source : -1"));
}

TEST_F(JsonStatusTest, ATypeWithoutCellsWritesOnlyItsTrace)
{
    // Type 5 changes no display value and logs nothing; it only writes its trace into status row
    // 14.
    const QHash<QString, QString> before = core.display().values();
    ASSERT_TRUE(line(QStringLiteral(R"({"D":5})")));
    EXPECT_EQ(core.terminal().statusRows[14], QStringLiteral("45.000 D:5 F: CB: Mem:"));
    EXPECT_EQ(core.display().values(), before);
    EXPECT_TRUE(core.log().takeUnread().isEmpty());
}

TEST_F(JsonStatusTest, InputsWithAndWithoutEdgeCounters)
{
    // Inputs are listed from row 15 of column 1, one row per array entry; an edge count is
    // appended only when IN_EDGE_CNT is present.
    ASSERT_TRUE(line(QStringLiteral(R"({"D":19,"IN_STATE":[1],"IN_VALUE":[3.3],"IN_VALUE_UNIT":["V"]})")));
    EXPECT_EQ(cell(1, 15), QStringLiteral("1 IN 1 state:1 val:3.3V"));
    ASSERT_TRUE(line(QStringLiteral(
        R"({"D":19,"IN_STATE":[0,1],"IN_VALUE":[12.5,1],"IN_VALUE_UNIT":["V","mA"],"IN_EDGE_CNT":[3,4]})")));
    EXPECT_EQ(cell(1, 15), QStringLiteral("1 IN 1 state:0 val:12.5V 3"));
    EXPECT_EQ(cell(1, 16), QStringLiteral("2 IN 2 state:1 val:1mA 4"));
}

TEST_F(JsonStatusTest, BadJsonAndUnusableMembersAreLoggedAsErrors)
{
    // Both lines still return true, so the monitor stays open. Unparsable JSON is logged with the
    // whole raw line, while arrays of mismatched length are logged with the line's trace.
    ASSERT_TRUE(line(QStringLiteral(R"({"D":7 nonsense})")));
    ASSERT_TRUE(line(QStringLiteral(R"({"D":19,"IN_STATE":[1,2],"IN_VALUE":[3.3],"IN_VALUE_UNIT":["V"]})")));
    EXPECT_EQ(core.log().takeUnread(), (QStringList{QStringLiteral(R"(JSON ERROR : {"D":7 nonsense})"),
                                                    QStringLiteral("JSON ERROR : 45.000 D:19 F: CB:")}));
}

TEST_F(JsonStatusTest, TypeIsOneWhenMissingAndReadFromNumericText)
{
    // A numeric string for "D" is read as that number; an array for "D" falls back to type 1, and
    // the F and C members appear in the trace as F:x and CB:7.
    ASSERT_TRUE(line(QStringLiteral(R"({"D":"13","M":"02"})")));
    EXPECT_EQ(cell(2, 0), QStringLiteral("Main state   : Disarmed"));
    ASSERT_TRUE(line(QStringLiteral(R"({"D":[],"F":"x","C":7})")));
    EXPECT_EQ(core.terminal().statusRows[10], QStringLiteral("45.000 D:1 F:x CB:7 Mem:"));
}

TEST_F(JsonStatusTest, GpsPositionInDegrees)
{
    // 5213.4567 N = 5213 + 4567/10000 minutes; 2100.0000 E.
    ASSERT_TRUE(line(QStringLiteral(R"({"D":16,"M":"015D14D711340800004E45070809"})")));
    EXPECT_EQ(cell(1, 1), QStringLiteral("LAT         : 5D14D711 N"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("Satellites   : 7 8 9"));
    // Latitude and longitude in degrees go to rows 4 and 5, and gpsPosition joins the two cells
    // with a comma.
    EXPECT_EQ(cell(1, 4), QStringLiteral("52.2242774963379"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("21"));
    EXPECT_EQ(core.json().gpsPosition(), cell(1, 4) + QLatin1Char(',') + cell(1, 5));
}

TEST_F(JsonStatusTest, GsmTaskRowsAndRegistration)
{
    // Type 2 writes the GSM rows of column 0; a field beyond the end of M shows as a bare "0x", as
    // row 30 does.
    ASSERT_TRUE(line(QStringLiteral(R"({"D":2,"F":"05030000000000000000000000BC614E","M":"0102030405010708"})")));
    EXPECT_EQ(cell(0, 3), QStringLiteral("SYS FMR   : 5.3 SN:12345678"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("State     : 0x01"));
    EXPECT_EQ(cell(0, 9), QStringLiteral("CREG      : 0x01 OK"));
    EXPECT_EQ(cell(0, 30), QStringLiteral("CGACT     : 0x"));
}

TEST_F(JsonStatusTest, MemoryDumpFillsTheGpsMemo)
{
    // A type 25 dump always gives 64 memo rows of 16 bytes, so the last offset is 0x3F0; bytes
    // beyond the data show as 00, and the non-hex pair "0z" shows as 00 as well.
    ASSERT_TRUE(line(QStringLiteral(R"({"D":25,"M":"41420zFF"})")));
    const QStringList &memo = core.terminal().gpsMemo;
    ASSERT_EQ(memo.size(), 64);
    EXPECT_EQ(memo[0], QStringLiteral("000000:41 42 00 FF 00 00 00 00 00 00 00 00 00 00 00 00 AB              "));
    EXPECT_TRUE(memo[63].startsWith(QStringLiteral("0003F0:")));
}

}  // namespace
}  // namespace kavdex
