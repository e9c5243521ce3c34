/*
 * Serves a VirtualModule through a PtyServer running on its own thread and drives it with a real
 * SerialPort and LinkPrimitives: a reset pulse must bring back exactly one STX byte. A second
 * server on a module that already has an open server must fail to open and give a reason.
 */
#include "sim/PtyServer.h"

#include "base/TickClock.h"
#include "link/CoreApplication.h"
#include "link/LinkPrimitives.h"
#include "link/SerialPort.h"
#include "link/SessionLog.h"
#include "sim/VirtualModule.h"

#include <gtest/gtest.h>

#include <thread>

namespace kavdex {
namespace {

TEST(PtyServer, ServesTheModuleToASerialPort)
{
    test::ensureCoreApplication();
    // A boot time well beyond the reset pulse's purges, even on a busy machine.
    VirtualModule module({/*bootDelayMs=*/300});
    SteadyClock serverClock;
    PtyServer server(module, serverClock);
    QString error;
    ASSERT_TRUE(server.open(&error)) << error.toStdString();
    // serve runs until the shared atomic flag is set, which lets this thread stop the serving loop
    // from outside.
    std::atomic<bool> stop = false;
    std::thread serving([&] { server.serve(stop); });

    SteadyClock clock;
    SerialPort port(server.path(), clock);
    const bool opened = port.open(&error);
    RecordingSessionLog log;
    LinkPrimitives link(port, clock, log);
    bool gotStx = false;
    // The exchange is guarded by opened rather than asserted, so the serving thread is always
    // stopped and joined first; an ASSERT returning early would destroy a joinable std::thread and
    // call std::terminate.
    if (opened) {
        link.pulseReset();
        gotStx = link.waitFor(kStx, 20);
    }
    stop.store(true);
    serving.join();

    ASSERT_TRUE(opened) << error.toStdString();
    EXPECT_TRUE(gotStx);
    // Nothing but the single STX byte arrived after the reset.
    EXPECT_EQ(link.received(), QByteArray("\x02"));
}

TEST(PtyServer, TheModuleServesOnePortAtATime)
{
    VirtualModule module;
    SteadyClock clock;
    PtyServer first(module, clock);
    ASSERT_TRUE(first.open(nullptr));
    PtyServer second(module, clock);
    QString error;
    // The first server is still open, so opening the second on the same module fails and fills the
    // error.
    EXPECT_FALSE(second.open(&error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace kavdex
