/*
 * Tests the service helpers without a window: the module reset on a scripted port with a manual
 * clock, the ten-key sequence, the hold filter for pressure readings, and the hex dumps of the
 * configuration image and of module memory with their file output. The scripted port records each
 * write and each RTS change as text, with the clock reading after @, so the exact timing of a
 * sequence can be compared.
 */
#include "app/HoldFilter.h"
#include "app/KeySequence.h"
#include "app/ModuleReset.h"
#include "app/ServiceDumps.h"
#include "config/ConfigImage.h"
#include "link/ScriptedPort.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavdex;

TEST(ModuleResetTest, PulseIsInvertedByTheReverseResetFlag)
{
    const struct {
        bool reverse;
        const char *pulse;
        const char *release;
    } cases[] = {{false, "rts 1 @1116", "rts 0 @1616"}, {true, "rts 0 @1116", "rts 1 @1616"}};
    for (const auto &c : cases) {
        ManualClock clock;
        test::ScriptedPort port(clock);
        QStringList logged;
        ASSERT_TRUE(resetModule(port, clock, c.reverse, [&](const QString &line) { logged << line; }));
        const QStringList expected{
            QStringLiteral("write AT+CFUN=0\r\n @0"),
            QStringLiteral("write AT+CFUN=0\r\n @58"),
            QStringLiteral("write AT+CFUN=0\r\n @116"),
            QString::fromLatin1(c.pulse),
            QString::fromLatin1(c.release),
        };
        EXPECT_EQ(port.events(), expected) << c.reverse;
        // The log callback receives exactly one line, kResetLogLine.
        EXPECT_EQ(logged, QStringList{QString::fromLatin1(kResetLogLine)});
    }
}

TEST(ModuleResetTest, APortThatRefusesWritesEndsTheResetWithoutAPulse)
{
    ManualClock clock;
    test::ScriptedPort port(clock);
    port.setWritesFail(true);
    // A failed write makes resetModule return false before any RTS change. An empty log callback
    // is accepted.
    EXPECT_FALSE(resetModule(port, clock, false, {}));
    EXPECT_TRUE(port.events().filter(QStringLiteral("rts")).isEmpty());
}

TEST(KeySequenceTest, NineRightKeysThenAWrongOneStartAgain)
{
    KeySequence sequence;
    // Nine correct keys are each swallowed. The wrong tenth key is passed through and sends the
    // position back to the start.
    const auto &keys = KeySequence::keys();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(sequence.feed(keys[static_cast<size_t>(i)]), KeySequence::Result::Swallowed);
    EXPECT_EQ(sequence.feed(Qt::Key_A), KeySequence::Result::Passed);
    int completed = 0;
    // After that restart, the full ten keys complete the sequence exactly once, on the last key.
    for (const int key : keys)
        completed += sequence.feed(key) == KeySequence::Result::Completed ? 1 : 0;
    EXPECT_EQ(completed, 1);
    // The position starts over after the tenth key.
    EXPECT_EQ(sequence.feed(keys[1]), KeySequence::Result::Passed);
}

TEST(HoldFilterTest, ZeroPressureKeepsTheLastGoodValuesFor150Presses)
{
    HoldFilter filter;
    // A valid reading gives a six-line block and is also stored as the old values.
    const QStringList good = *filter.press(QStringLiteral("1.5"), QStringLiteral("21.25"));
    EXPECT_EQ(good, (QStringList{QStringLiteral("=================================="), QStringLiteral("error cnt : 0"),
                                 QStringLiteral("pressure : 1.5"), QStringLiteral("temperature : 21.25"),
                                 QStringLiteral("Oldpressure : 1.5"), QStringLiteral("Oldtemperature : 21.25")}));
    // Each zero-pressure press, up to kMaxHolds of them, adds one to the error count and repeats
    // the last good pressure and temperature instead of the new ones.
    for (int press = 1; press <= HoldFilter::kMaxHolds; ++press) {
        const QStringList held = *filter.press(QStringLiteral("0"), QStringLiteral("5"));
        ASSERT_EQ(held.at(1), QStringLiteral("error cnt : %1").arg(press));
        ASSERT_EQ(held.at(2), QStringLiteral("pressure : 1.5"));
        ASSERT_EQ(held.at(3), QStringLiteral("temperature : 21.25"));
    }
    // The next press, with -2, resets the error count and shows pressure 0, which also becomes the
    // stored old pressure. A non-numeric pressure gives no block at all.
    const QStringList taken = *filter.press(QStringLiteral("-2"), QStringLiteral("5"));
    EXPECT_EQ(taken.at(1), QStringLiteral("error cnt : 0"));
    EXPECT_EQ(taken.at(2), QStringLiteral("pressure : 0"));
    EXPECT_EQ(taken.at(4), QStringLiteral("Oldpressure : 0"));
    EXPECT_FALSE(filter.press(QStringLiteral("x"), QStringLiteral("1")).has_value());
}

TEST(ServiceDumpsTest, ImageHexDumpFirstAndLastLines)
{
    ConfigImage image;
    // The text lands at offsets 27 to 30, one byte per character. On the line for offset 16 it
    // therefore fills byte columns 11 to 14, and the last letter appears as B3.
    image.setText(27, 4, QStringLiteral("Ab1ł"));
    image.setByte(0, 26);
    image.setByte(5119, 0x41);
    const QStringList lines = imageHexDump(image);
    // The 321 lines are one * header plus 320 lines of 16 bytes, 5120 bytes in all, so the last
    // offset is 5120 - 16 = 5104. Offsets are decimal and right-aligned in four characters.
    ASSERT_EQ(lines.size(), 321);
    EXPECT_EQ(lines.at(0), QStringLiteral("*"));
    // In the text column, byte 1A prints as a dot while zero bytes print as spaces.
    EXPECT_EQ(lines.at(1), QStringLiteral("   0 1A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 .               "));
    EXPECT_EQ(lines.at(2), QStringLiteral("  16 00 00 00 00 00 00 00 00 00 00 00 41 62 31 B3 00            Ab1ł "));
    EXPECT_EQ(lines.at(7).left(5), QStringLiteral("  96 "));
    EXPECT_EQ(lines.at(8).left(5), QStringLiteral(" 112 "));
    EXPECT_EQ(lines.at(320), QStringLiteral("5104 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 41                A"));
}

TEST(ServiceDumpsTest, DumpFileLinesAndTheMemoShare)
{
    QByteArray bytes(48, '\0');
    bytes[0] = 'K';
    bytes[1] = 127;
    bytes[31] = '~';
    // Memory lines use a six-digit hex offset followed by a colon, and 48 bytes give three lines
    // of 16. Byte 7F shows as a space in the text column.
    const QStringList lines = memoryDumpLines(bytes, 48);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0), QStringLiteral("000000:4B 7F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 K               "));
    EXPECT_EQ(lines.at(1), QStringLiteral("000010:00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 7E                ~"));
    // The memo share is checked at two sizes: 32768 gives 624 lines and 64 gives 64.
    EXPECT_EQ(memoDumpLineCount(32768), 624);
    EXPECT_EQ(memoDumpLineCount(64), 64);

    QTemporaryDir dir;
    // The returned memo holds the native directory path and then the dump lines. Dump.txt gets the
    // lines joined by CRLF, with a trailing CRLF, in Latin-1.
    const QStringList memo = writeMemoryDump(dir.path(), lines);
    EXPECT_EQ(memo.at(0), QDir::toNativeSeparators(dir.path()));
    EXPECT_EQ(memo.mid(1), lines);
    QFile file(dir.filePath(QStringLiteral("Dump.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

TEST(ServiceDumpsTest, AnUnwritableDumpFileIsReportedInTheMemo)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/dir"));
    // A directory that does not exist makes the write fail, and the memo then starts with the
    // error line instead of the path.
    const QStringList memo = writeMemoryDump(missing, memoryDumpLines(QByteArray(16, 'a'), 16));
    ASSERT_GE(memo.size(), 2);
    EXPECT_EQ(memo.at(0), QStringLiteral("Dump error..."));
}
