/*
 * Runs a status soak as a standalone program. It parses --qeb and --minutes, prints a header and a
 * zero row, then lets StatusSoak drive the simulated run. At every ten-minute checkpoint it prints
 * a row through the same callback used for the zero row. Afterwards it prints the totals, taking
 * lost lines as lines in minus lines out minus torn lines, and compares resident memory at the
 * start and the end. It exits with 0 when no line was torn, every line came out and the window
 * took every logged line. It exits with 1 otherwise and with 2 on bad arguments.
 */
#include "ResidentMemory.h"
#include "sim/StatusFlood.h"
#include "sim/StatusSoak.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace kavdex;

// One hour of the virtual module's status output at the full line rate through the monitor,
// on the simulated clock: the lines that went in and came out, the process's memory every
// ten simulated minutes, and the wall time it took.
//   kavdex_monitor_soak [--qeb] [--minutes N]
int main(int argc, char **argv)
{
    bool qeb = false;
    long minutes = 60;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--qeb") == 0) {
            qeb = true;
        } else if (std::strcmp(argv[i], "--minutes") == 0 && i + 1 < argc) {
            // strtol gives 0 for text that is not a number, and the check below rejects that.
            minutes = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: %s [--qeb] [--minutes N]\n", argv[0]);
            return 2;
        }
    }
    if (minutes <= 0) {
        std::fprintf(stderr, "--minutes needs a positive number\n");
        return 2;
    }

    QElapsedTimer wall;
    wall.start();
    const long startKiB = residentKiB();
    std::printf("family %s, %ld simulated minutes at %d bytes/s\n", qeb ? "QEB" : "standard", minutes,
                StatusFloodPort::kBytesPerSecond);
    std::printf("%8s %12s %10s %10s %6s %10s\n", "minute", "bytes in", "lines in", "lines out", "torn", "RSS KiB");
    const auto print = [](const SoakFigures &f) {
        std::printf("%8lld %12lld %10lld %10lld %6lld %10ld\n", f.simulatedMs / 60000, f.bytesIn, f.linesIn, f.linesOut,
                    f.tornLines, residentKiB());
        std::fflush(stdout);
    };
    print({});

    StatusSoak soak(qeb, 1);
    constexpr qint64 kCheckpointMs = 10 * 60 * 1000;
    // For example, 60 minutes becomes 3600000 ms, with checkpoints every 600000 ms.
    soak.run(minutes * 60 * 1000, kCheckpointMs, print);
    const SoakFigures f = soak.figures();
    const long endKiB = residentKiB();

    std::printf("lines in %lld, lines out %lld, torn %lld, lost %lld, reads that cut a line %lld\n", f.linesIn,
                f.linesOut, f.tornLines, f.linesIn - f.linesOut - f.tornLines, f.midLineReads);
    std::printf("log lines %lld, taken by the window %lld\n", f.linesLogged, f.logTaken);
    std::printf("RSS start %ld KiB, end %ld KiB, growth %ld KiB\n", startKiB, endKiB, endKiB - startKiB);
    // qMax keeps a run shorter than one wall millisecond from dividing by zero. For example,
    // 3600000 simulated ms in 36000 wall ms prints 100x.
    std::printf("wall time %.1f s for %.1f simulated minutes (%.0fx real time)\n", wall.elapsed() / 1000.0,
                f.simulatedMs / 60000.0, static_cast<double>(f.simulatedMs) / qMax<qint64>(1, wall.elapsed()));
    const bool whole = f.tornLines == 0 && f.linesIn == f.linesOut && f.logTaken == f.linesLogged;
    return whole ? 0 : 1;
}
