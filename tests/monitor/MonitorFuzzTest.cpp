/*
 * Fuzzes the QEB monitor with mutated seed lines and with batches of random bytes. A test passes
 * if nothing crashes, a normal status line still parses afterwards and the collected text stays
 * within its limit. Fixed generator seeds make every run repeat the same inputs.
 */
#include "MonitorFixture.h"

#include <QRandomGenerator>

namespace kavdex {
namespace {

// Lines of every kind the parsers know, to be cut, spliced and sprinkled with noise.
const char *const kSeeds[] = {
    "AT+ORVS=01;64;7B;00;00;10;1;14;04;08;1;7FFF;81;0002;110111111111111;BE;0A;1E;FF9C;00C8;*C0186A001869F;*D;2",
    "AT+ORVR=03",
    "AT+ORVH=000000000018051112000000FF12345601020304",
    "+CLIP: \"+48600\",145",
    "+CMGR: \"REC\",\"+48\"",
    "+CCLK: \"24/05/17,12:30:00+08\"",
    "+PILOT=501,2",
    "+CPIN: SIM PUK",
    R"({"D":24,"M":"2405171230000502000000000000B100"})",
    R"({"D":19,"IN_STATE":[1],"IN_VALUE":[3.3],"IN_VALUE_UNIT":["V"]})",
    R"({"D":2,"F":"0503","M":"01020304"})",
    R"({"D":16,"M":"015D14D7"})",
    R"({"D":25,"M":"4142"})",
    R"({"D":13,"M":"07"})",
    R"({"D":21,"M":"453012"})",
    R"({"D":-9999999999,"M":"zz"})",
    R"({"D":1e300})",
};

// Picks a seed and applies 0 to 5 edits: overwrite one byte, truncate, insert a run of up to 39
// copies of one random byte, or splice in another seed; it then ends the line with CR LF or LF at
// random. The emptiness check stops the loop before a position is drawn from an empty line.
QByteArray mutate(QRandomGenerator &random)
{
    QByteArray line = kSeeds[random.bounded(static_cast<int>(std::size(kSeeds)))];
    const int edits = random.bounded(6);
    for (int e = 0; e < edits && !line.isEmpty(); ++e) {
        const int at = random.bounded(static_cast<int>(line.size()));
        switch (random.bounded(4)) {
        case 0:
            line[at] = static_cast<char>(random.bounded(256));
            break;
        case 1:
            line.truncate(at);
            break;
        case 2:
            line.insert(at, QByteArray(random.bounded(40), static_cast<char>(random.bounded(256))));
            break;
        default:
            line.insert(at, kSeeds[random.bounded(static_cast<int>(std::size(kSeeds)))]);
            break;
        }
    }
    return line + (random.bounded(2) == 0 ? "\r\n" : "\n");
}

class MonitorFuzzTest : public QebMonitorFixture {};

// Every input leaves the monitor able to read the next line; sanitizers catch reads
// outside a buffer.
TEST_F(MonitorFuzzTest, MutatedLinesNeverBreakTheParsers)
{
    QRandomGenerator random(20240517);
    for (int i = 0; i < 20000; ++i) {
        // One line in eight is fed with showAll on, to exercise the path that writes terminators
        // out; the PIN error state is reset before every feed, as it is again before the final
        // check.
        core.terminal().showAll = random.bounded(8) == 0;
        core.setPinErrorState(0);
        (void)feed(mutate(random));
        (void)core.display().takeHappenings();
        (void)core.log().takeUnread();
    }
    core.setPinErrorState(0);
    // A valid short status line must still set the "ac" value after 20000 mutated lines, which
    // shows that the parsers recovered.
    ASSERT_TRUE(line(QStringLiteral("AT+ORVS=;64")));
    EXPECT_EQ(value("ac"), QStringLiteral("10.5V"));
}

TEST_F(MonitorFuzzTest, RandomBytesInRandomBatches)
{
    QRandomGenerator random(7);
    for (int i = 0; i < 2000; ++i) {
        // Batches of 0 to 999 random bytes, with no line structure at all.
        QByteArray bytes(random.bounded(1000), '\0');
        for (char &b : bytes)
            b = static_cast<char>(random.bounded(256));
        core.setPinErrorState(0);
        (void)feed(bytes);
    }
    // Whatever arrives, the collected text never exceeds kCollectedTextLimit.
    EXPECT_LE(core.collectedText().size(), MonitorCore::kCollectedTextLimit);
}

}  // namespace
}  // namespace kavdex
