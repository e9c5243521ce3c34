/*
 * Feeds modem and status lines into the monitor fixture one at a time and checks the labels,
 * hints, history entries, sounds and collected terminal text the parser derives from them. Four
 * kinds of line appear here: reset reasons after AT+ORVR=, modem answers such as +CMGR, +CLIP,
 * +CPIN and +CCLK, event records after AT+ORVH=, and full status snapshots after AT+ORVS=, whose
 * semicolon fields statusLine builds. Some state carries over from one line to the next, such as
 * an open SMS, the PIN error state and the input bits used to choose sounds, so the order of lines
 * within a test matters.
 */
#include "MonitorFixture.h"

#include "monitor/EventNames.h"
#include "monitor/StatusFields.h"

#include <map>

namespace kavdex {
namespace {

// "AT+ORVS=" with fields 0..22, the given ones set and the others empty.
QString statusLine(const std::map<int, QString> &set)
{
    // Always 23 fields, with every field not given sent empty. That is why a later snapshot in a
    // test can turn a field set earlier back to "?".
    QStringList fields(23);
    for (const auto &[index, text] : set)
        fields[index] = text;
    return QStringLiteral("AT+ORVS=") + fields.join(QLatin1Char(';'));
}

using ResetReasonTest = MonitorFixture;

TEST_F(ResetReasonTest, WrongPinIsShownRememberedAndClosesAtTheNextData)
{
    ASSERT_TRUE(line(QStringLiteral("AT+ORVR=03")));
    EXPECT_EQ(value("labelReset"), QStringLiteral("Błąd PIN"));
    // The hint shows the raw code in hex.
    EXPECT_EQ(hint("labelReset"), QStringLiteral("0x03"));
    EXPECT_EQ(core.pinErrorState(), 1);
    // The history entry is stamped with the fixture's time and keeps the code in brackets.
    EXPECT_EQ(core.terminal().resetHistory, QStringList{QStringLiteral("24-05-17 12:30:45 Błąd PIN (0x03)")});
    EXPECT_EQ(core.terminal().statusRows[0], QStringLiteral("AT+ORVR=03"));
    // The OK that follows the reset reason is not reported as a handled line.
    EXPECT_FALSE(line(QStringLiteral("OK")));
}

TEST_F(ResetReasonTest, CodesReadAsHexAndUnknownCodesKeepTheLabel)
{
    // Order matters here: 99 follows 1F and zz follows 10F0, and each shows the same text as the
    // line before it, so an unknown or unreadable code leaves the label as it was.
    const struct {
        const char *line;
        const char16_t *shown;
    } cases[] = {
        {"AT+ORVR=F1", u"Watchdog"},
        {"AT+ORVR=20", u"KOD 769"},
        {"AT+ORVR=1F", u"Brak informacji o zalogowaniu do sieci"},
        {"AT+ORVR=99", u"Brak informacji o zalogowaniu do sieci"},
        {"AT+ORVR=10F0", u"Podłączenie zasilania"},
        {"AT+ORVR=zz", u"Podłączenie zasilania"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(line(QLatin1String(c.line)));
        EXPECT_EQ(value("labelReset"), QString::fromUtf16(c.shown)) << c.line;
    }
    // None of these codes sets the PIN error state.
    EXPECT_EQ(core.pinErrorState(), 0);
}

TEST_F(ResetReasonTest, AResetReasonClearsTheDisplay)
{
    ASSERT_TRUE(line(statusLine({{1, QStringLiteral("64")}})));
    // 0x64 in field 1 shows as 10.5V.
    ASSERT_EQ(value("ac"), QStringLiteral("10.5V"));
    ASSERT_TRUE(line(QStringLiteral("AT+ORVR=F0")));
    // After a reset reason the supply label falls back to "?".
    EXPECT_EQ(value("ac"), QStringLiteral("?"));
}

using ModemLineTest = MonitorFixture;

TEST_F(ModemLineTest, SmsFromCmgrToOkGoesToTheEventMemoWithoutTheOk)
{
    // Opens an SMS: the lines up to the next OK go to the event history.
    ASSERT_TRUE(line(QStringLiteral("+CMGR: \"REC UNREAD\",\"+48600100200\",,\"24/05/17,12:30:00+08\"")));
    ASSERT_TRUE(line(QStringLiteral("ALARM WYLACZ")));
    ASSERT_TRUE(line(QStringLiteral("OK")));
    // Sent after the OK to show that the SMS has closed and plain lines are no longer added.
    ASSERT_TRUE(line(QStringLiteral("AFTER")));
    EXPECT_EQ(history(), (QStringList{QStringLiteral("SMS FROM : \"+48600100200\",,\"24/05/17,12:30:00+08\""),
                                      QStringLiteral("SMS TEXT : ALARM WYLACZ")}));
}

TEST_F(ModemLineTest, ClipShowsTheCallerAndRings)
{
    ASSERT_TRUE(line(QStringLiteral("+CLIP: \"+48600100200\",145,,,,0")));
    EXPECT_EQ(value("clipNumber"), QStringLiteral("+CLIP: \"+48600100200\",145,,,,0"));
    // The ring sound comes first, then the caller text taken from the quoted number.
    const std::vector<MonitorHappening> happened = core.display().takeHappenings();
    ASSERT_EQ(happened.size(), 2u);
    EXPECT_EQ(happened[0].sound, MonitorSound::Ring);
    EXPECT_EQ(happened[1].text, QStringLiteral("CALL FROM : +48600100200"));
}

TEST_F(ModemLineTest, ClipWithoutCommaGivesAnEmptyNumber)
{
    ASSERT_TRUE(line(QStringLiteral("+CLIP: 600")));
    // Without a comma the number is empty, but the history entry is still made.
    EXPECT_EQ(history(), QStringList{QStringLiteral("CALL FROM : ")});
}

TEST_F(ModemLineTest, SimAnswersSetTheSimLabelAndTheBlockedSimIsAPinError)
{
    ASSERT_TRUE(line(QStringLiteral("+CPIN: READY")));
    EXPECT_EQ(value("sim"), QStringLiteral("OK"));
    // A ready SIM also enables clock sync and writes row 5 of the status rows.
    EXPECT_TRUE(core.display().syncClockEnabled);
    EXPECT_EQ(core.terminal().statusRows[5], QStringLiteral("CPIN:OK"));
    ASSERT_TRUE(line(QStringLiteral("+CME ERROR: 10")));
    EXPECT_EQ(value("sim"), QStringLiteral("Błąd karty SIM"));
    EXPECT_EQ(core.display().tone(QStringLiteral("sim")), MonitorTone::Red);
    ASSERT_TRUE(line(QStringLiteral("+CPIN: SIM PUK")));
    EXPECT_EQ(value("sim"), QStringLiteral("Wymagane wprowadzenie kodu PUK"));
    // SIM PUK sets the PIN error state to 2, where the wrong-PIN reset reason gave 1.
    EXPECT_EQ(core.pinErrorState(), 2);
}

TEST_F(ModemLineTest, ClockAndRemoteButtons)
{
    ASSERT_TRUE(line(QStringLiteral("+CCLK: \"24/05/17,12:30:00+08\"")));
    // The two-digit year gains "20" in front and the time zone is dropped.
    EXPECT_EQ(value("DateTimeLabel"), QStringLiteral("2024/05/17,12:30:00"));
    ASSERT_TRUE(line(QStringLiteral("+PILOT=501,2")));
    ASSERT_TRUE(line(QStringLiteral("+PILOT=7")));
    // A remote line without a comma shows the remote number alone and [?] for the button.
    EXPECT_EQ(history(),
              (QStringList{QStringLiteral("Pilot : 501, przycisk [B]"), QStringLiteral("Pilot : 7 przycisk [?]")}));
}

TEST_F(ModemLineTest, EveryLineIsCollectedWithItsTime)
{
    ASSERT_TRUE(line(QStringLiteral("OK")));
    core.terminal().showAll = true;
    ASSERT_TRUE(feed("A\r"));
    // Each collected line is stamped with the fixture time and ends in CR LF. With showAll set,
    // control characters are written as hex in brackets.
    EXPECT_EQ(core.collectedText(), QStringLiteral("12:30:45 OK\r\n12:30:45 A[0x0D][0x0D]\r\n"));
}

using LiveEventTest = MonitorFixture;

TEST_F(LiveEventTest, EventsDtmfAndFourTwoAreDecodedUnreadableOnesShowPlaceholders)
{
    //                             0 1 2 3 4 5 6 7 8 9 101112131415161718
    ASSERT_TRUE(line(QStringLiteral("AT+ORVH=0000000000180511120000000200000000000000")));
    // The event code sits in byte 12. FE gives the 4/2 text, with byte 14 as its code.
    ASSERT_TRUE(line(QStringLiteral("AT+ORVH=000000000018051112000000FE00330000000000")));
    // FF gives DTMF: P from byte 15, C from bytes 13 and 14, G from byte 16, Z from bytes 17 and
    // 18.
    ASSERT_TRUE(line(QStringLiteral("AT+ORVH=000000000018051112000000FF12345601020304")));
    // A record that stops right after the code byte is still decoded, and an unlisted code is
    // shown in hex.
    ASSERT_TRUE(line(QStringLiteral("AT+ORVH=000000000018051112000000C8")));
    // A record too short to hold a date or code still adds a history entry, with placeholder text.
    ASSERT_TRUE(line(QStringLiteral("AT+ORVH=0")));
    const QStringList texts = history();
    ASSERT_EQ(texts.size(), 5);
    // Date bytes 5 to 8 are read as hex: 18 05 11 12 gives 2024-05-17 18:00.
    EXPECT_EQ(texts[0], QStringLiteral("2024-05-17 18:00:00 ") + EventNames()[2]);
    EXPECT_EQ(texts[1], QStringLiteral("2024-05-17 18:00:00 4/2 Kod:33"));
    EXPECT_EQ(texts[2], QStringLiteral("2024-05-17 18:00:00 DTMF P:56 C:1234 G:01 Z:0203"));
    EXPECT_EQ(texts[3], QStringLiteral("2024-05-17 18:00:00 Nieznane zdarzenie (0xC8)"));
    EXPECT_EQ(texts[4], QStringLiteral("1976-01-10 00:00:00 Nieczytelny kod zdarzenia"));
}

using StatusSnapshotTest = MonitorFixture;

TEST_F(StatusSnapshotTest, SupplyVoltages)
{
    ASSERT_TRUE(line(statusLine({{1, QStringLiteral("00")}, {2, QStringLiteral("7B")}})));
    // With field 1 at zero, both AC labels show "0 V". Field 2, 0x7B or 123, shows as 12.3V.
    EXPECT_EQ(value("ac"), QStringLiteral("0 V"));
    EXPECT_EQ(value("acSkuteczne"), QStringLiteral("0 V"));
    EXPECT_EQ(value("accu"), QStringLiteral("12.3V"));
    ASSERT_TRUE(line(statusLine({{1, QStringLiteral("64")}, {18, QStringLiteral("FF9C")}})));
    EXPECT_EQ(value("ac"), QStringLiteral("10.5V"));
    EXPECT_EQ(value("acSkuteczne"), QStringLiteral("7.4V"));
    EXPECT_EQ(hint("ac"), QStringLiteral("0x64"));
    // The second line leaves field 2 empty, so both value and hint fall back to "?".
    EXPECT_EQ(value("accu"), QStringLiteral("?"));
    EXPECT_EQ(hint("accu"), QStringLiteral("?"));
    // Field 18, 0xFF9C read as a signed 16-bit value, is -100 and shows as -10.0 C.
    EXPECT_EQ(value("LabelTLevel1"), QStringLiteral("-10.0 C"));
}

TEST_F(StatusSnapshotTest, SignalLevel)
{
    ASSERT_TRUE(line(statusLine({{7, QStringLiteral("63")}})));
    // 0x63, or 99, shows as a zero gauge with 99 in the hint.
    EXPECT_EQ(value("csqGauge"), QStringLiteral("0"));
    EXPECT_EQ(hint("csqGauge"), QStringLiteral("99"));
    ASSERT_TRUE(line(statusLine({{7, QStringLiteral("14")}})));
    EXPECT_EQ(value("csqGauge"), QStringLiteral("20"));
    // 0x14 gives a gauge of 20, and 20 out of 31 shows as 64 percent.
    EXPECT_EQ(value("csq"), QStringLiteral("64%"));
    EXPECT_EQ(core.display().tone(QStringLiteral("csqGauge")), MonitorTone::Lime);
    ASSERT_TRUE(line(statusLine({{7, QStringLiteral("40")}})));
    // 0x40, or 64, shows as 31, the full gauge and 100 percent.
    EXPECT_EQ(value("csqGauge"), QStringLiteral("31"));
    EXPECT_EQ(value("csq"), QStringLiteral("100%"));
}

TEST_F(StatusSnapshotTest, OutputCountersShowOverflowAboveFiveDigits)
{
    // After *C come eight six-digit hex counters: 0x0186A0 is 100000, 0x01869F is 99999, and six
    // zero counters follow.
    const QString counters = QStringLiteral("*C0186A0") + QStringLiteral("01869F") + QString(36, QLatin1Char('0'));
    ASSERT_TRUE(line(statusLine({{20, counters}})));
    EXPECT_EQ(value("out1.count"), QStringLiteral("OVF"));
    EXPECT_EQ(value("out2.count"), QStringLiteral("99999"));
    EXPECT_EQ(value("out8.count"), QStringLiteral("0"));
    // Field 20 carries only output counters here, so the input counters stay unknown.
    EXPECT_EQ(value("in1.count"), QStringLiteral("?"));
    // Cut to 49 characters, one short of the full field, even the first counter goes back to "?".
    ASSERT_TRUE(line(statusLine({{20, counters.left(49)}})));
    EXPECT_EQ(value("out1.count"), QStringLiteral("?"));
}

TEST_F(StatusSnapshotTest, EventMemoryUseWrapsAroundTheRing)
{
    ASSERT_TRUE(line(statusLine({{15, QStringLiteral("BE")}, {16, QStringLiteral("0A")}})));
    // 0xBE and 0x0A read as 190 and 10, and the hint shows both next to the usage.
    EXPECT_EQ(value("historyUsage"), QStringLiteral("20"));
    EXPECT_EQ(hint("historyUsage"), QStringLiteral("190/10/20"));
}

TEST_F(StatusSnapshotTest, InputsArmingAndSoundsOfChangedBits)
{
    // Inputs 1 and 5 (the disarm bit) set, input 2 armed-mask bit set, input 3 marked.
    ASSERT_TRUE(line(statusLine({{10, QStringLiteral("1")},
                                 {11, QStringLiteral("0011")},
                                 {13, QStringLiteral("0002")},
                                 {14, QStringLiteral("110111111111111")},
                                 {12, QStringLiteral("81")}})));
    EXPECT_EQ(value("in1.state"), QStringLiteral("2"));
    EXPECT_EQ(value("in2.state"), QStringLiteral("1"));
    EXPECT_EQ(value("in1.arm"), QStringLiteral("1"));
    EXPECT_EQ(value("in2.arm"), QStringLiteral("0"));
    EXPECT_EQ(value("in3.icon3"), QStringLiteral("1"));
    EXPECT_EQ(value("in4.icon3"), QStringLiteral("0"));
    EXPECT_EQ(value("centralkaLabel"), QStringLiteral("Rozbrojona"));
    EXPECT_EQ(value("out1.state"), QStringLiteral("0"));
    EXPECT_EQ(value("out2.state"), QStringLiteral("1"));
    EXPECT_EQ(value("out8.state"), QStringLiteral("0"));
    std::vector<MonitorSound> sounds;
    for (const MonitorHappening &h : core.display().takeHappenings())
        sounds.push_back(h.sound);
    // This first snapshot produces two SwitchOff sounds.
    EXPECT_EQ(sounds, (std::vector<MonitorSound>{MonitorSound::SwitchOff, MonitorSound::SwitchOff}));

    // This snapshot is compared with the previous one, and only the bits that changed make a
    // sound, here a single SwitchOn.
    ASSERT_TRUE(line(statusLine({{10, QStringLiteral("1")},
                                 {11, QStringLiteral("0001")},
                                 {13, QStringLiteral("0")},
                                 {14, QStringLiteral("1")}})));
    EXPECT_EQ(value("centralkaLabel"), QStringLiteral("Uzbrojona"));
    EXPECT_EQ(value("in1.arm"), QStringLiteral("0"));
    // Field 14 now holds one character, so input 15 gets no mark.
    EXPECT_EQ(value("in15.icon3"), QStringLiteral("0"));
    const std::vector<MonitorHappening> second = core.display().takeHappenings();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].sound, MonitorSound::SwitchOn);
}

TEST_F(StatusSnapshotTest, DialledNumberAndCounterResetDate)
{
    ASSERT_TRUE(
        line(statusLine({{20, QStringLiteral("*A09600100200FFFFFF")}, {21, QStringLiteral("*B3240517123000FFFFFF")}})));
    // After *A, 09 gives the length and nine digits follow; the trailing F characters are not part
    // of the number.
    EXPECT_EQ(value("clipNumber"),
              QStringLiteral("Ostatni wybrany przez Centralę numer telefonu (linia TIP-RING): 600100200"));
    EXPECT_EQ(core.terminal().statusRows[12], QStringLiteral("Centrala wybrala numer (dlugosc 9) : 600100200"));
    // The text after *B is shown whole here. When it starts with 0 instead, the label shows N, as
    // below.
    EXPECT_EQ(value("fLabelOutputReset"), QStringLiteral("3240517123000FFFFFF"));
    ASSERT_TRUE(line(statusLine({{21, QStringLiteral("*B0240517123000FFFFFF")}})));
    EXPECT_EQ(value("fLabelOutputReset"), QStringLiteral("N"));
    // Field 20 is empty on this line, which clears the dialled number.
    EXPECT_EQ(value("clipNumber"), QString());
}

TEST(StatusFieldsTest, SemicolonsBlanksAndQuotes)
{
    // Blanks split fields as well as semicolons, a leading blank is dropped, quotes keep a
    // semicolon inside a field, and a trailing semicolon adds an empty last field, giving six
    // fields in all.
    const StatusFields fields(u" 01;;\"a;b\";c d;");
    ASSERT_EQ(fields.size(), 6);
    EXPECT_EQ(fields.text(0), QStringLiteral("01"));
    EXPECT_EQ(fields.text(1), QString());
    EXPECT_EQ(fields.text(2), QStringLiteral("a;b"));
    EXPECT_EQ(fields.text(3), QStringLiteral("c"));
    EXPECT_EQ(fields.text(4), QStringLiteral("d"));
    EXPECT_EQ(fields.text(5), QString());
    EXPECT_EQ(fields.number(0), 1);
    // Both an empty field and an index past the end give no number.
    EXPECT_FALSE(fields.number(1));
    EXPECT_FALSE(fields.number(9));
}

}  // namespace
}  // namespace kavdex
