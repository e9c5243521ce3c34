/*
 * Tests how received bytes become lines. Bytes are gathered until CR or LF, and each line is
 * logged with the local time and the decimal code of its terminator. JSON objects go to the JSON
 * parser, GPS sentences go to the GPS memo, and bytes outside printable ASCII show as [0xNN]. The
 * file also covers ReceiveRing capacity and wrap-around, LogRing's 1000 slots, the no-data timer
 * on the manual clock and the format of the clock command.
 */
#include "MonitorFixture.h"

#include "monitor/ReceiveRing.h"

namespace kavdex {
namespace {

using ReceptionTest = MonitorFixture;

TEST_F(ReceptionTest, CrLfEndsOneLineLoggedWithTheCodeOfItsFirstTerminator)
{
    // CR LF gives one line logged with code 13, the CR; the LF that follows adds no empty line.
    ASSERT_TRUE(feed("AB\r\n"));
    EXPECT_EQ(core.log().takeUnread(), QStringList{QStringLiteral("12:30:45 13 AB")});
}

TEST_F(ReceptionTest, ShowAllWritesTheTerminatorsSoLfBecomesALineOfItsOwn)
{
    core.terminal().showAll = true;
    // With showAll on, the CR is written into its line, and the LF then forms a line of its own
    // with code 10.
    ASSERT_TRUE(feed("AB\r\n"));
    EXPECT_EQ(core.log().takeUnread(),
              (QStringList{QStringLiteral("12:30:45 13 AB[0x0D]"), QStringLiteral("12:30:45 10 [0x0A]")}));
}

TEST_F(ReceptionTest, JsonLinesGoToTheJsonParserAndTheRestIsLogged)
{
    // The complete object goes only to the parser, which writes status row 10 for type 1; the
    // unclosed object is not taken as JSON and is logged.
    ASSERT_TRUE(feed("{\"D\":1}\r\n{\"D\":1\r\n"));
    EXPECT_EQ(core.log().takeUnread(), QStringList{QStringLiteral("12:30:45 13 {\"D\":1")});
    EXPECT_TRUE(core.terminal().statusRows[10].startsWith(QStringLiteral("45.000 D:1 F: CB:")));
}

TEST_F(ReceptionTest, BytesOutsidePrintableAsciiAreShownInBrackets)
{
    // The literal is split so that "\x7F" does not absorb the following B as a hex digit, and the
    // explicit length 6 keeps the embedded NUL byte.
    ASSERT_TRUE(feed(QByteArray("A\x7F"
                                "B\x00\xB9\r",
                                6)));
    EXPECT_EQ(core.log().takeUnread(), QStringList{QStringLiteral("12:30:45 13 A[0x7F]B[0x00][0xB9]")});
}

TEST_F(ReceptionTest, ALineSplitAcrossBatchesIsAssembledWhole)
{
    // A batch without a terminator logs nothing; receivedBytes counts both batches, 5 + 6 = 11,
    // terminator included.
    ASSERT_TRUE(feed("AT+OR"));
    EXPECT_TRUE(core.log().takeUnread().isEmpty());
    ASSERT_TRUE(feed("VR=F1\n"));
    EXPECT_EQ(core.log().takeUnread(), QStringList{QStringLiteral("12:30:45 10 AT+ORVR=F1")});
    EXPECT_EQ(core.receivedBytes(), 11);
}

TEST_F(ReceptionTest, GpsSentencesGoOnlyToTheGpsMemoWhileItsBoxIsChecked)
{
    // With the GPS box checked, as it is by default, "$" sentences go only to the memo; unchecked,
    // they are logged like any other line.
    ASSERT_TRUE(line(QStringLiteral("$GPGGA,1")));
    EXPECT_TRUE(core.log().takeUnread().isEmpty());
    EXPECT_EQ(core.terminal().gpsMemo, QStringList{QStringLiteral("$GPGGA,1")});

    core.terminal().showGps = false;
    ASSERT_TRUE(line(QStringLiteral("$GPGGA,2")));
    EXPECT_EQ(core.log().takeUnread(), QStringList{QStringLiteral("12:30:45 13 $GPGGA,2")});
}

TEST_F(ReceptionTest, GpsMemoIsEmptiedBeforeItHoldsMoreThanFiftyOneLines)
{
    // The memo is emptied when a line would exceed 51 entries, so the 52nd line is left alone.
    for (int i = 0; i < 52; ++i)
        ASSERT_TRUE(line(QStringLiteral("$L%1").arg(i)));
    EXPECT_EQ(core.terminal().gpsMemo, QStringList{QStringLiteral("$L51")});
}

TEST(ReceiveRingTest, ALineLongerThanTheRingKeepsItsNewestBytes)
{
    ReceiveRing ring;
    // The ring holds kCapacity bytes, so after "yz\n" only the newest kCapacity - 1 text bytes and
    // the '\n' remain, and the oldest x's are dropped.
    ring.append(QByteArray(ReceiveRing::kCapacity, 'x'));
    ring.append("yz\n");
    const std::vector<ReceivedLine> lines = ring.takeLines(false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text.size(), ReceiveRing::kCapacity - 1);
    EXPECT_TRUE(lines[0].text.endsWith(QStringLiteral("xyz")));
}

TEST(ReceiveRingTest, OneChunkLongerThanTheRingKeepsTheNewestBytesOfItsLine)
{
    ReceiveRing ring;
    ring.append("ab");
    ASSERT_TRUE(ring.takeLines(false).empty());
    ring.append(QByteArray(ReceiveRing::kCapacity + 5, 'x') + "\x01q\r" + "next\n");
    // Passing true writes the terminators into the text as [0x0D] and [0x0A]; the earlier "ab" is
    // older than the kept bytes and is lost.
    const std::vector<ReceivedLine> lines = ring.takeLines(true);
    ASSERT_EQ(lines.size(), 2u);
    // The ring keeps its newest kCapacity bytes: "next\n", "\x01q\r" and kCapacity - 8 x's.
    EXPECT_EQ(lines[0].text.size(), (ReceiveRing::kCapacity - 8) + 6 + 1 + 6);
    EXPECT_TRUE(lines[0].text.startsWith(QStringLiteral("xxx")));
    EXPECT_TRUE(lines[0].text.endsWith(QStringLiteral("x[0x01]q[0x0D]")));
    EXPECT_EQ(lines[1].text, QStringLiteral("next[0x0A]"));
    EXPECT_EQ(ring.pendingBytes(), 0);
}

TEST(ReceiveRingTest, LinesAcrossTheRingsWrapComeOutWhole)
{
    ReceiveRing ring;
    // 250 lines of 1000 bytes carry 250000 bytes through the ring, so many lines cross its wrap
    // point.
    const QByteArray line = QByteArray(999, 'a') + '\n';
    for (int i = 0; i < 250; ++i) {
        ring.append(line);
        const std::vector<ReceivedLine> lines = ring.takeLines(false);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].text, QString(999, QLatin1Char('a')));
    }
}

TEST(LogRingTest, TheThousandAndFirstLineOverwritesSlotOne)
{
    // LogRing has 1000 slots numbered from 1: the 1001st line overwrites slot 1, and loggedCount
    // still counts every line.
    LogRing ring;
    for (int i = 1; i <= 1001; ++i)
        ring.put(QStringLiteral("line %1").arg(i));
    EXPECT_EQ(ring.slot(1), QStringLiteral("line 1001"));
    EXPECT_EQ(ring.slot(2), QStringLiteral("line 2"));
    EXPECT_EQ(ring.loggedCount(), 1001);
    const QStringList copy = ring.oldestFirst();
    ASSERT_EQ(copy.size(), 1000);
    EXPECT_EQ(copy.front(), QStringLiteral("line 2"));
    EXPECT_EQ(copy.back(), QStringLiteral("line 1001"));
    // The first takeUnread returns at most the 1000 lines still held and marks them read, so the
    // second one is empty.
    EXPECT_EQ(ring.takeUnread().size(), 1000);
    EXPECT_TRUE(ring.takeUnread().isEmpty());
}

class NoDataTimerTest : public MonitorFixture {
protected:
    // Each simulated second advances the clock by 1000 ms and then polls once.
    void seconds(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock.advanceMs(1000);
            core.poll();
        }
    }
    // Counts and drains the no-data alarms raised since the last call.
    int alarms()
    {
        int count = 0;
        for (const MonitorHappening &h : core.display().takeHappenings())
            count += h.kind == MonitorHappening::Kind::NoDataAlarm ? 1 : 0;
        return count;
    }
};

TEST_F(NoDataTimerTest, SixteenSecondsWithoutDataShowTheWaitingBanner)
{
    // The banner appears on the 16th second without data, although its text says 15 seconds.
    ASSERT_TRUE(line(QStringLiteral("OK")));
    EXPECT_FALSE(core.display().waitingBannerVisible);
    seconds(15);
    EXPECT_FALSE(core.display().waitingBannerVisible);
    seconds(1);
    EXPECT_TRUE(core.display().waitingBannerVisible);
    EXPECT_EQ(core.display().waitingBannerText, QStringLiteral("Oczekiwanie na dane (15sek.)"));
    EXPECT_EQ(alarms(), 0);
}

TEST_F(NoDataTimerTest, HundredTwentyOneSecondsRaiseTheAlarmOnceAndCountAgain)
{
    // The alarm fires on the 121st silent second, resets "ac" to "?" and restarts the count at 0,
    // so the next alarm comes another 121 seconds later.
    ASSERT_TRUE(line(QStringLiteral("AT+ORVS=00;64")));
    seconds(120);
    EXPECT_EQ(alarms(), 0);
    seconds(1);
    EXPECT_EQ(alarms(), 1);
    EXPECT_EQ(value("ac"), QStringLiteral("?"));
    EXPECT_EQ(core.noDataSeconds(), 0);
    seconds(120);
    EXPECT_EQ(alarms(), 0);
    seconds(1);
    EXPECT_EQ(alarms(), 1);
}

TEST_F(NoDataTimerTest, DataRestartsTheCount)
{
    // A line resets the count, so 100 silent seconds on either side of it give neither an alarm
    // nor a count above 100.
    seconds(100);
    ASSERT_TRUE(line(QStringLiteral("OK")));
    seconds(100);
    EXPECT_EQ(alarms(), 0);
    EXPECT_EQ(core.noDataSeconds(), 100);
}

TEST_F(NoDataTimerTest, ActivityArrowsMoveOnlyWhenDataCame)
{
    // The arrows grow only on a poll after new data; 2500 ms without data leaves the text as it
    // was.
    ASSERT_TRUE(line(QStringLiteral("OK")));
    clock.advanceMs(250);
    core.poll();
    EXPECT_EQ(core.display().activityText, QStringLiteral("Dane  >"));
    ASSERT_TRUE(line(QStringLiteral("OK")));
    clock.advanceMs(250);
    core.poll();
    EXPECT_EQ(core.display().activityText, QStringLiteral("Dane   >>"));
    clock.advanceMs(2500);
    core.poll();
    EXPECT_EQ(core.display().activityText, QStringLiteral("Dane   >>"));
}

TEST(MonitorCommandsTest, ClockCommandCarriesSecondsFirstAndTheSundayBasedWeekday)
{
    // The fields run seconds, minutes, hours, weekday, day, month and two-digit year, with Sunday
    // as 01: Friday 2024-05-17 12:30:45 gives 45 30 12 06 17 05 24, and Sunday 2024-05-19 gives
    // weekday 01.
    EXPECT_EQ(MonitorCore::clockCommand(QDateTime(QDate(2024, 5, 17), QTime(12, 30, 45))),
              QStringLiteral("AT+RTC=45301206170524"));
    EXPECT_EQ(MonitorCore::clockCommand(QDateTime(QDate(2024, 5, 19), QTime(0, 0, 0))),
              QStringLiteral("AT+RTC=00000001190524"));
}

}  // namespace
}  // namespace kavdex
