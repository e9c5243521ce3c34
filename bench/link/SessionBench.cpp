// The session's own time for action 0 against a virtual module that answers at once (its start
// mark 1 ms after reset, so that the purge ending the reset pulse does not take it). The
// clock is manual, so the fixed waits of the session (reset pulse, the 100 ms after "R", the
// pause at the end) cost no wall-clock time: what is measured is the session's own work.
#include "QuietSession.h"
#include "base/TickClock.h"
#include "link/CommSession.h"
#include "link/SessionLog.h"
#include "link/SessionView.h"
#include "sim/SimPort.h"
#include "sim/VirtualModule.h"

#include <benchmark/benchmark.h>

namespace kavdex {
namespace {

class CountingLog final : public SessionLog {
public:
    void addLine(const QString &line) override { characters += line.size(); }
    qsizetype characters = 0;
};

using bench::NoPassword;
using bench::NoView;

void BM_IdentifySession(benchmark::State &state, LoaderDialect dialect)
{
    auto module = std::make_shared<VirtualModule>(VirtualModuleSettings{/*bootDelayMs=*/1});
    LoaderSettings loader;
    loader.identity.dialect = dialect;
    loader.identity.platformCode = dialect == LoaderDialect::SlashList ? 0 : 1600;
    loader.answerDelayMs = 0;
    module->setLoaderSettings(loader);
    ManualClock clock;
    SimPort port(module, clock);
    CountingLog log;
    NoView view;
    NoPassword passwords;
    SessionMemory memory;
    qint64 waitedMs = 0;
    for (auto _ : state) {
        CommSession session(port, clock, log, view, passwords, memory);
        const qint64 start = clock.nowMs();
        benchmark::DoNotOptimize(session.talkToDevice(LinkAction::AskFirmware));
        waitedMs = clock.nowMs() - start;
    }
    if (view.result != 1)
        state.SkipWithError("the session failed");
    state.counters["fixed_waits_ms"] = static_cast<double>(waitedMs);
}

BENCHMARK_CAPTURE(BM_IdentifySession, framed, LoaderDialect::Framed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdentifySession, semicolon, LoaderDialect::SemicolonList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdentifySession, slash, LoaderDialect::SlashList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavdex
