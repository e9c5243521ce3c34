/*
 * Prints the monitor's output either from a raw capture or live from a port. A replay turns the
 * whole capture into lines at once against a fixed local time. A live run opens the line and polls
 * it until Ctrl+C, the --seconds limit or a failed feed. Each received chunk goes to the printout,
 * and every received byte is kept for --save-raw.
 */
#include "cli/MonitorCommand.h"

#include "base/SettingsFile.h"
#include "base/TickClock.h"
#include "cli/CliOptions.h"
#include "cli/CliTransfer.h"
#include "cli/StopOnInterrupt.h"
#include "config/EditorFamily.h"
#include "link/Port.h"
#include "link/PortFactory.h"
#include "monitor/MonitorCore.h"
#include "monitor/MonitorLine.h"
#include "monitor/MonitorPrintout.h"
#include "sim/InProcessModule.h"
#include "sim/VirtualModule.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTextStream>

#include <atomic>

namespace kavdex {
namespace {

const QString kNowFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

void printLine(QTextStream &out, const QString &line)
{
    out << line << '\n';
    out.flush();
}

int replay(const CliOptions &options, bool qeb)
{
    const QString path = *options.replayFile;
    const std::optional<QByteArray> capture = readWholeFile(path);
    if (!capture)
        return kExitUsage;
    // The capture's modification time serves as the clock unless --now supplies one in kNowFormat.
    QDateTime now = QFileInfo(path).lastModified();
    if (options.now) {
        // Text of any other shape, such as one without the seconds field, gives an invalid time
        // and a usage error.
        now = QDateTime::fromString(*options.now, kNowFormat);
        if (!now.isValid())
            return cliFileError(
                QStringLiteral("--now needs a local time as \"YYYY-MM-DD hh:mm:ss\", not \"%1\"").arg(*options.now));
    }
    QTextStream out(stdout);
    for (const QString &line : replayCapture(*capture, qeb, options.showAll, now))
        printLine(out, line);
    return kExitSuccess;
}

int live(const CliOptions &options, bool qeb)
{
    std::atomic<bool> stop = false;
    const StopOnInterrupt interrupt(&stop);
    const QString portName = options.portName.isEmpty() ? SettingsFile::forApplication().portName() : options.portName;
    if (portName == QLatin1String(kVirtualPortName)) {
        // The virtual module stands in for a module of the chosen family.
        VirtualModuleSettings settings = inProcessModule()->settings();
        settings.qebStatus = qeb;
        inProcessModule()->setSettings(settings);
    }
    SteadyClock clock;
    MonitorLine line(makePort(portName, clock), clock, options.reverseReset);
    QString error;
    if (!line.open(&error)) {
        QTextStream(stderr) << "kavdex-cli: " << error << '\n';
        return kExitFailure;
    }
    MonitorCore core(
        clock, [] { return QDateTime::currentDateTime(); }, qeb);
    core.terminal().showAll = options.showAll;
    // The display is cleared and settled, and its pending happenings are discarded before the
    // loop, so the printout starts from an empty screen.
    core.show();
    core.clearDisplay();
    core.display().settle();
    (void)core.display().takeHappenings();
    QTextStream out(stdout);
    MonitorPrintout printout(core, [&out](const QString &text) { printLine(out, text); });
    QByteArray raw;
    // With --seconds 30 the loop ends 30000 ms after this point; -1 means no time limit.
    const qint64 end = options.seconds ? clock.nowMs() + 1000LL * *options.seconds : -1;
    // stop is set by Ctrl+C through the interrupt guard declared above.
    while (!stop.load() && (end < 0 || clock.nowMs() < end)) {
        const QByteArray bytes = line.read();
        core.poll();
        // An empty read has still polled the core, so time-based work in the core keeps going
        // while nothing arrives.
        if (bytes.isEmpty())
            continue;
        raw += bytes;
        if (!printout.feed(bytes)) {
            // The module is left in reset so that it cannot lock the SIM card any further.
            line.holdInReset();
            break;
        }
    }
    if (!printout.closed())
        line.close();
    // The capture is saved after the loop, also after Ctrl+C; a failed write makes the status 2
    // even though the monitoring itself ran.
    if (options.saveRawFile && !writeWholeFile(*options.saveRawFile, raw))
        return kExitUsage;
    return kExitSuccess;
}

}  // namespace

int runMonitor(const CliOptions &options)
{
    // The QEB choice comes from --family and applies to both replay and live.
    const bool qeb = isQebFamily(editorFamilyFromInt(options.family));
    return options.replayFile ? replay(options, qeb) : live(options, qeb);
}

}  // namespace kavdex
