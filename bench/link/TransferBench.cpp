// Transfers end to end through a pseudo-terminal, against a virtual module served from a thread
// of its own, as kavdex-cli meets kavdex-sim:
//  - unpaced: the module answers at once, so what is measured is the program's own work plus the
//    session's fixed waits (counted by the clock) and the module's boot time after each reset;
//  - paced at 115200 bit/s: the session time against the wire time of every byte both ways plus
//    those same waits ("ratio", which should stay at or below 1.02);
//  - the peak memory of kavdex-cli itself during the external-memory read.
#include "QuietSession.h"
#include "base/TickClock.h"
#include "link/CommSession.h"
#include "link/CoreApplication.h"
#include "link/SerialPort.h"
#include "link/SessionLog.h"
#include "link/SessionView.h"
#include "link/TransferJob.h"
#include "sim/PtyServer.h"
#include "sim/VirtualModule.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <thread>

// This is the process environment, passed on so that the spawned kavdex-cli runs with the same
// variables.
extern char **environ;

namespace kavdex {
namespace {

// Longer than the reset pulse, whose closing purge would otherwise take the start mark.
constexpr int kBootDelayMs = 30;
// With 8N1 there is a start bit, eight data bits and a stop bit, so 115200 bit/s carries 11520
// bytes a second.
constexpr int kBitsPerByte = 10;

// Drops every log line, so logging adds as little as possible to the timed session.
class QuietLog final : public SessionLog {
public:
    void addLine(const QString &) override {}
};

using bench::NoPassword;
using bench::NoView;

// The session's own waits: every sleep it asks the clock for.
class CountingClock final : public TickClock {
public:
    // Time runs as on the steady clock and only sleeps are counted. So sleptMs holds the waits the
    // session asked for, not the time spent waiting for bytes.
    [[nodiscard]] qint64 nowMs() const override { return inner_.nowMs(); }
    void sleepMs(qint64 ms) override
    {
        // The running total is read once the session has ended.
        sleptMs += ms;
        inner_.sleepMs(ms);
    }
    qint64 sleptMs = 0;

private:
    SteadyClock inner_;
};

// Every byte that crosses the line, both ways.
class CountingPort final : public Port {
public:
    // Holds the inner port by reference, so the inner port must outlive this wrapper.
    explicit CountingPort(Port &inner) : inner_(inner) {}
    [[nodiscard]] QString name() const override { return inner_.name(); }
    [[nodiscard]] bool open(QString *error) override { return inner_.open(error); }
    void close() override { inner_.close(); }
    [[nodiscard]] bool isOpen() const override { return inner_.isOpen(); }
    // Written bytes are counted as they are handed over, whether or not the write succeeds.
    [[nodiscard]] bool write(QByteArrayView bytes) override
    {
        bytesOnLine += bytes.size();
        return inner_.write(bytes);
    }
    // Only bytes actually returned are counted, so an empty read adds nothing. Both directions add
    // to the one total that report turns into wire time.
    [[nodiscard]] QByteArray read(qsizetype maxBytes) override
    {
        QByteArray bytes = inner_.read(maxBytes);
        bytesOnLine += bytes.size();
        return bytes;
    }
    bool waitForReadyRead(int limitMs) override { return inner_.waitForReadyRead(limitMs); }
    void purge() override { inner_.purge(); }
    bool setRts(bool on) override { return inner_.setRts(on); }
    bool setDtr(bool on) override { return inner_.setDtr(on); }
    qint64 bytesOnLine = 0;

private:
    Port &inner_;
};

// A virtual module on a pseudo-terminal, relayed by a thread of its own.
class ServedModule {
public:
    // The settings are applied before the server opens and the thread starts. With byteStream set,
    // the module speaks the semicolon-list dialect with firmware protocol 'Z'. A baud of 0 is
    // passed as the transfer switch for the unpaced runs.
    ServedModule(bool byteStream, int baud) : module_(bootDelay())
    {
        LoaderSettings loader;
        loader.answerDelayMs = 0;
        if (byteStream) {
            loader.identity.dialect = LoaderDialect::SemicolonList;
            loader.identity.firmwareProtocol = 'Z';
        }
        module_.setLoaderSettings(loader);
        TransferSwitches switches;
        switches.baud = baud;
        module_.setTransferSwitches(switches);
        // The serving thread starts only if the pseudo-terminal opened. Otherwise ok() is false
        // and thread_ stays unjoinable.
        ok_ = server_.open(nullptr);
        if (ok_)
            thread_ = std::thread([this] { server_.serve(stop_); });
    }
    ~ServedModule()
    {
        // The flag is raised before join, and the destructor blocks until serve sees it and
        // returns.
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    ServedModule(const ServedModule &) = delete;
    ServedModule &operator=(const ServedModule &) = delete;

    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] QString path() const { return server_.path(); }
    [[nodiscard]] int restarts() const { return module_.restarts(); }

private:
    // This is a static helper because module_ is built in the initializer list, before the
    // constructor body could set its boot delay.
    static VirtualModuleSettings bootDelay()
    {
        VirtualModuleSettings settings;
        settings.bootDelayMs = kBootDelayMs;
        return settings;
    }

    // The declaration order matters. module_ and serverClock_ are built before server_, which is
    // given both of them. The thread is joined in the destructor body, before server_ is
    // destroyed.
    VirtualModule module_;
    SteadyClock serverClock_;
    PtyServer server_{module_, serverClock_};
    // The flag is atomic because the serving thread reads it while the benchmark thread sets it.
    std::atomic<bool> stop_ = false;
    std::thread thread_;
    bool ok_ = false;
};

struct SessionFigures {
    int result = 0;
    // This is the wall time of talkToDevice alone, so building the port, buffers and session is
    // not counted.
    qint64 sessionMs = 0;
    qint64 fixedWaitsMs = 0;  // the session's sleeps and the module's boot after each reset
    // This is the sum of bytes written and bytes read, taken from CountingPort.
    qint64 bytesOnLine = 0;
};

// Builds a new clock, serial port, buffers and session on every call. The served module and its
// thread are shared across calls, so only the change in its restart count is used.
SessionFigures runSession(ServedModule &served, LinkAction action, int blockSize)
{
    test::ensureCoreApplication();
    CountingClock clock;
    SerialPort serial(served.path(), clock);
    CountingPort port(serial);
    QuietLog log;
    NoView view;
    NoPassword passwords;
    SessionMemory memory;
    // The buffers are 512 KiB for the image and 64000 bytes for the phone base. The job holds
    // spans into them, so they must outlive the session.
    QByteArray image(524288, '\0');
    QByteArray phones(64000, '\0');
    TransferJob job;
    job.image = std::span<char>(image.data(), image.size());
    job.phoneBase = std::span<char>(phones.data(), phones.size());
    job.blockSize = blockSize;
    CommSession session(port, clock, log, view, passwords, memory);
    session.setJob(&job);
    const int restartsBefore = served.restarts();
    QElapsedTimer timer;
    timer.start();
    SessionFigures figures;
    figures.result = session.talkToDevice(action);
    figures.sessionMs = timer.elapsed();
    // The last reset's boot is not waited for.
    figures.fixedWaitsMs = clock.sleptMs + static_cast<qint64>(served.restarts() - restartsBefore - 1) * kBootDelayMs;
    figures.bytesOnLine = port.bytesOnLine;
    return figures;
}

// For paced runs this compares the session against the wire time plus the fixed waits. For unpaced
// runs (baud 0) it reports the time beyond the fixed waits.
void report(benchmark::State &state, const SessionFigures &figures, int baud)
{
    if (figures.result != 1)
        state.SkipWithError("the session failed");
    state.counters["session_ms"] = static_cast<double>(figures.sessionMs);
    state.counters["fixed_waits_ms"] = static_cast<double>(figures.fixedWaitsMs);
    state.counters["bytes_on_line"] = static_cast<double>(figures.bytesOnLine);
    if (baud > 0) {
        // For example, 11520 bytes at 115200 bit/s give 11520 × 10 × 1000 / 115200 = 1000 ms.
        const double wireMs = static_cast<double>(figures.bytesOnLine) * kBitsPerByte * 1000.0 / baud;
        state.counters["wire_ms"] = wireMs;
        // For example, a 1224 ms session with 1000 ms on the wire and 200 ms of waits gives 1224 /
        // 1200 = 1.02.
        state.counters["ratio"] = static_cast<double>(figures.sessionMs) / (wireMs + figures.fixedWaitsMs);
    } else {
        state.counters["over_waits_ms"] = static_cast<double>(figures.sessionMs - figures.fixedWaitsMs);
    }
}

// One served module lives for the whole benchmark, so every iteration talks to the same module.
void BM_Transfer(benchmark::State &state, LinkAction action, int blockSize, bool byteStream, int baud)
{
    ServedModule served(byteStream, baud);
    if (!served.ok()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    SessionFigures figures;
    // Each pass overwrites the figures, so only the last iteration's figures are reported.
    for (auto _ : state)
        figures = runSession(served, action, blockSize);
    report(state, figures, baud);
}

// This rate both paces the module and is the divisor for the wire time.
constexpr int kWire = 115200;

// Block sizes vary by action: 5120 for configuration and external memory, 1024 for internal
// memory, 8000 for events and 32300 for the phone base. Paced runs take a single iteration.
BENCHMARK_CAPTURE(BM_Transfer, unpaced_ReEep, LinkAction::ReadExternalMemory, 5120, false, 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Transfer, unpaced_config_read, LinkAction::ReadConfiguration, 5120, false, 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_Transfer, paced_config_read, LinkAction::ReadConfiguration, 5120, false, kWire)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Transfer, paced_config_write, LinkAction::WriteConfiguration, 5120, false, kWire)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Transfer, paced_RiEep, LinkAction::ReadInternalMemory, 1024, false, kWire)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Transfer, paced_events, LinkAction::ReadEventBuffer, 8000, false, kWire)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Transfer, paced_phones_read, LinkAction::ReadPhoneBase, 32300, false, kWire)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Transfer, paced_stream_config_read, LinkAction::ReadConfiguration, 5120, true, kWire)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Transfer, paced_stream_config_write, LinkAction::WriteConfiguration, 5120, true, kWire)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Transfer, paced_ReEep, LinkAction::ReadExternalMemory, 5120, false, kWire)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// kavdex-cli's own peak resident memory while it reads the whole external memory.
void BM_CliReEepPeakMemory(benchmark::State &state)
{
    // Baud 0 means the module answers unpaced, so the child's run is not held to wire speed.
    ServedModule served(false, 0);
    QTemporaryDir dir;
    if (!served.ok() || !dir.isValid()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    // Both strings live outside the loop, so the pointers placed in argv stay valid through
    // posix_spawn.
    const QByteArray port = served.path().toLocal8Bit();
    const QByteArray out = dir.filePath(QStringLiteral("ext.txt")).toLocal8Bit();
    long peakKb = 0;
    int status = -1;
    for (auto _ : state) {
        // The const_casts only satisfy posix_spawn, which takes non-const char pointers.
        char *argv[] = {const_cast<char *>(KAVDEX_CLI_PATH),  const_cast<char *>("--port"),
                        const_cast<char *>(port.constData()), const_cast<char *>("read-ext-memory"),
                        const_cast<char *>(out.constData()),  nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Only stdout is sent to /dev/null; stderr is left as inherited.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        if (posix_spawn(&child, KAVDEX_CLI_PATH, &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("kavdex-cli did not start");
            break;
        }
        posix_spawn_file_actions_destroy(&actions);
        rusage usage{};
        // wait4 reports usage for this child alone. ru_maxrss is read as kilobytes, hence the
        // division by 1024 for peak_MB.
        wait4(child, &status, 0, &usage);
        peakKb = usage.ru_maxrss;
    }
    // The last child's exit status decides. A signal or a non-zero exit marks the run as failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError("kavdex-cli failed");
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_CliReEepPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace kavdex
