/*
 * Times the link layer's receive path in two settings. The first is a real serial port on a
 * pseudo-terminal, where a frame of the given length ending in the end mark is sent and waited
 * for. The second is a simulated port on a manual clock, where a reset pulse is followed by a wait
 * for STX from a virtual module.
 */
#include "base/TickClock.h"
#include "link/CoreApplication.h"
#include "link/LinkPrimitives.h"
#include "link/PseudoTerminal.h"
#include "link/SerialPort.h"
#include "link/SessionLog.h"
#include "sim/SimPort.h"
#include "sim/VirtualModule.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kavdex;

// One letter-hex answer of a 128-byte page is about 270 characters; the session reads
// it byte by byte with waitFor until '>'.
void BM_PtyWaitForFrame(benchmark::State &state)
{
    const auto frameSize = static_cast<qsizetype>(state.range(0));
    test::ensureCoreApplication();
    test::PseudoTerminal pty;
    SteadyClock clock;
    SerialPort port(pty.slavePath(), clock);
    if (!pty.ok() || !port.open(nullptr)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    RecordingSessionLog log;
    LinkPrimitives link(port, clock, log);
    // The frame is frameSize - 1 filler bytes plus the end mark, so 270 gives 269 'A's and one
    // '>'.
    const QByteArray frame = QByteArray(frameSize - 1, 'A') + '>';
    for (auto _ : state) {
        pty.send(frame);
        link.clearReceived();
        if (!link.waitFor(kFrameEnd, 10))
            state.SkipWithError("frame lost");
    }
    state.SetBytesProcessed(state.iterations() * frameSize);
}
BENCHMARK(BM_PtyWaitForFrame)->Arg(270)->Arg(4096);

void BM_SimResetToStx(benchmark::State &state)
{
    // With the manual clock, the reset pulse and the 100 ms limit cost no wall time.
    ManualClock clock;
    SimPort port(std::make_shared<VirtualModule>(), clock);
    (void)port.open(nullptr);
    RecordingSessionLog log;
    LinkPrimitives link(port, clock, log);
    for (auto _ : state) {
        link.pulseReset();
        benchmark::DoNotOptimize(link.waitFor(kStx, 100));
        // The log is cleared on every pass so it does not grow over the run.
        log.clear();
    }
}
BENCHMARK(BM_SimResetToStx);

}  // namespace
