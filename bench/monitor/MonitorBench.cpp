#include "base/TickClock.h"
#include "link/Port.h"
#include "monitor/MonitorCore.h"
#include "monitor/MonitorLine.h"
#include "sim/SimPort.h"
#include "sim/StatusScript.h"
#include "sim/VirtualModule.h"

#include "ResidentMemory.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

using namespace kavdex;

namespace {

constexpr qsizetype kRecordingBytes = 10 * 1024 * 1024;
// 8N1: ten bits on the wire per byte.
constexpr double kLineBytesPerSecond = kBaudRate / 10.0;

QDateTime fixedTime()
{
    return QDateTime(QDate(2024, 5, 17), QTime(12, 30, 45));
}

// What a module sends in a long run: the script of the virtual module, AT-style and JSON.
QByteArray recording(bool qeb)
{
    StatusScript script(qeb, StatusFault::None);
    QByteArray bytes;
    bytes.reserve(kRecordingBytes + 1024);
    while (bytes.size() < kRecordingBytes)
        bytes += script.takeNext();
    return bytes;
}

// The window's side: what it takes from the model every 100 ms.
void drain(MonitorCore &core)
{
    benchmark::DoNotOptimize(core.display().takeHappenings());
    benchmark::DoNotOptimize(core.log().takeUnread());
    core.terminal().logLines.clear();
}

// 10 MB of status output through line assembly, the log and both parsers, in the port's
// batches of 1000 bytes; "x_line_rate" is how many times faster than 115200 bit/s.
void BM_ParseRecordedStatus(benchmark::State &state)
{
    const bool qeb = state.range(0) != 0;
    const QByteArray bytes = recording(qeb);
    ManualClock clock;
    for (auto _ : state) {
        MonitorCore core(clock, fixedTime, qeb);
        core.show();
        core.clearDisplay();
        for (qsizetype at = 0; at < bytes.size(); at += MonitorLine::kReadLimitBytes) {
            (void)core.receive(
                QByteArrayView(bytes).sliced(at, qMin<qsizetype>(MonitorLine::kReadLimitBytes, bytes.size() - at)));
            drain(core);
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["x_line_rate"] = benchmark::Counter(static_cast<double>(bytes.size()) / kLineBytesPerSecond,
                                                       benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ParseRecordedStatus)->Arg(0)->Arg(1)->ArgName("qeb")->Unit(benchmark::kMillisecond);

// One hour of the virtual module's output on the simulated clock, through the monitor's
// line and core; "rss_growth_kib" is what the process grew between minute 5 and minute 60.
void BM_SimulatedHour(benchmark::State &state)
{
    const bool qeb = state.range(0) != 0;
    for (auto _ : state) {
        ManualClock clock;
        auto module = std::make_shared<VirtualModule>();
        VirtualModuleSettings settings;
        settings.qebStatus = qeb;
        module->setSettings(settings);
        MonitorLine line(std::make_unique<SimPort>(module, clock), clock, false);
        QString error;
        if (!line.open(&error))
            state.SkipWithError("the virtual port does not open");
        module->setResetLine(true, clock.nowMs());
        module->setResetLine(false, clock.nowMs());
        MonitorCore core(clock, fixedTime, qeb);
        core.show();
        core.clearDisplay();
        long atFiveMinutes = 0;
        qint64 received = 0;
        while (clock.nowMs() < 3600 * 1000) {
            const QByteArray bytes = line.read();
            received += bytes.size();
            (void)core.receive(bytes);
            core.poll();
            drain(core);
            if (atFiveMinutes == 0 && clock.nowMs() >= 300 * 1000)
                atFiveMinutes = residentKiB();
        }
        state.counters["rss_growth_kib"] = static_cast<double>(residentKiB() - atFiveMinutes);
        state.counters["bytes_received"] = static_cast<double>(received);
    }
}
BENCHMARK(BM_SimulatedHour)->Arg(0)->Arg(1)->ArgName("qeb")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
