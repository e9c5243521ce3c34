#include "sim/LineTestSignal.h"

#include "base/TickClock.h"
#include "sim/SimPort.h"
#include "sim/VirtualModule.h"

#include <gtest/gtest.h>

#include <memory>

namespace kavdex {
namespace {

// Reads the open port for the given time of its clock.
QByteArray readFor(SimPort &port, ManualClock &clock, qint64 ms)
{
    QByteArray received;
    const qint64 end = clock.nowMs() + ms;
    while (clock.nowMs() < end) {
        port.waitForReadyRead(static_cast<int>(std::min<qint64>(50, end - clock.nowMs())));
        received += port.read(1 << 16);
    }
    return received;
}

TEST(LineTestSignal, SamplesFollowAOneKilohertzSquareWave)
{
    // Samples 0..11 lie in the first half period of 11.025 samples, 12..22 in the second, 23 in the third.
    EXPECT_EQ(quint8(LineTestSignal::byteAt(0)), 0xFF);
    EXPECT_EQ(quint8(LineTestSignal::byteAt(1)), 0xF0);
    EXPECT_EQ(quint8(LineTestSignal::byteAt(2)), 0x01);

    // One second of samples holds a thousand periods: two thousand level changes, give or take one.
    int changes = 0;
    bool previous = true;
    for (qint64 byte = 0; byte < LineTestSignal::kSampleRate / LineTestSignal::kSamplesPerByte; ++byte) {
        const auto bits = quint8(LineTestSignal::byteAt(byte));
        for (int bit = 7; bit >= 0; --bit) {
            const bool high = (bits >> bit) & 1;
            changes += high != previous ? 1 : 0;
            previous = high;
        }
    }
    EXPECT_NEAR(changes, 2 * LineTestSignal::kToneHz, 1);
}

TEST(LineTestSignal, TestFirmwareStreamsAtTheSampleRateWhileTheLineIsOpen)
{
    auto module = std::make_shared<VirtualModule>(VirtualModuleSettings{.lineTestFirmware = true});
    ManualClock clock;
    clock.advanceMs(1234);
    SimPort port(module, clock);
    ASSERT_TRUE(port.open(nullptr));
    const QByteArray second = readFor(port, clock, 1000);
    // 22050 samples a second, eight to a byte.
    EXPECT_EQ(second.size(), 2756);
    EXPECT_EQ(second.left(3), QByteArray::fromHex("FFF001"));
    for (qsizetype i = 0; i < second.size(); ++i)
        ASSERT_EQ(second.at(i), LineTestSignal::byteAt(i)) << i;

    // Reset held: silence; released: the stream starts over.
    ASSERT_TRUE(port.setRts(true));
    EXPECT_TRUE(readFor(port, clock, 500).isEmpty());
    ASSERT_TRUE(port.setRts(false));
    EXPECT_EQ(readFor(port, clock, 1000).left(3), QByteArray::fromHex("FFF001"));
}

TEST(LineTestSignal, OrdinaryFirmwareStreamsNoSamples)
{
    auto module = std::make_shared<VirtualModule>();
    ManualClock clock;
    SimPort port(module, clock);
    ASSERT_TRUE(port.open(nullptr));
    // Whatever the firmware reports is text; the samples' first bytes never appear.
    EXPECT_FALSE(readFor(port, clock, 3000).contains(QByteArray::fromHex("FFF001")));
}

}  // namespace
}  // namespace kavdex
