#include "cli/CliSession.h"

#include "base/SettingsFile.h"
#include "base/TickClock.h"
#include "cli/CliOptions.h"
#include "cli/StopOnInterrupt.h"
#include "cli/TerminalPassword.h"
#include "link/CommSession.h"
#include "link/Port.h"
#include "link/PortFactory.h"
#include "link/PortList.h"
#include "link/SessionLog.h"
#include "link/SessionView.h"
#include "link/TransferJob.h"

#include <QTextStream>

namespace kavdex {
namespace {

class StdoutLog final : public SessionLog {
public:
    void addLine(const QString &line) override
    {
        out_ << line << '\n';
        // Flushed after every line, so the log appears while the session is still running.
        out_.flush();
    }

private:
    QTextStream out_{stdout};
};

// A terminal keeps every attempt's lines: nothing is cleared, and there is no bar.
class TerminalView final : public SessionView {
public:
    void clearLog() override {}
    void setProgress(int, int) override {}
    void sessionFinished(const SessionOutcome &) override {}
};

class CliPasswords final : public PasswordProvider {
public:
    explicit CliPasswords(std::optional<QString> given) : given_(std::move(given)) {}

    std::optional<QString> askPassword(QString *failure) override
    {
        // A --password value is returned on every call.
        if (given_)
            return given_;
        // Without --password the terminal is asked; when that gives nothing, the failure text
        // points to the option.
        if (auto typed = readPasswordFromTerminal(QStringLiteral("Hasło urządzenia: ")))
            return typed;
        *failure = QStringLiteral("Urządzenie ma hasło: podaj je opcją --password");
        return std::nullopt;
    }

private:
    std::optional<QString> given_;
};

// The port of this run: the one given, else the one the settings name. On Linux, where the
// settings' fallback "COM1" names nothing, the first serial adapter found, and the log says so.
QString sessionPortName(const CliOptions &options, SessionLog &log)
{
    if (!options.portName.isEmpty())
        return options.portName;
    const SettingsFile settings = SettingsFile::forApplication();
    if (const std::optional<QString> stored = settings.storedPortName())
        return *stored;
#ifdef Q_OS_LINUX
    if (const std::optional<PortEntry> adapter = firstSerialAdapter(systemPorts())) {
        const QString about =
            adapter->description.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(adapter->description);
        log.DisplayInfo(QStringLiteral("Port"),
                        adapter->name + about + QStringLiteral(": pierwszy znaleziony, nie wskazano portu"));
        return adapter->name;
    }
    log.DisplayInfo(QStringLiteral("Port"), QStringLiteral("nie znaleziono portu szeregowego"));
#endif
    // Reached when nothing else supplied a name; on Linux this comes after the log line saying no
    // serial port was found.
    return settings.portName();
}

}  // namespace

int runCliSession(const CliOptions &options, LinkAction action, TransferJob *job, SessionMemory *memory)
{
    // Set up before anything else, so Ctrl+C reaches the job's stop flag for the whole session;
    // without a job it is given null.
    const StopOnInterrupt interrupt(job != nullptr ? &job->stopRequested : nullptr);
    StdoutLog log;
    const QString portName = sessionPortName(options, log);
    SteadyClock clock;
    const std::unique_ptr<Port> port = makePort(portName, clock);
    TerminalView view;
    CliPasswords passwords(options.password);
    SessionMemory ownMemory;
    // A caller's memory outlives this run; otherwise the local one exists only for this session.
    CommSession session(*port, clock, log, view, passwords, memory != nullptr ? *memory : ownMemory);
    session.primitives().setReverseReset(options.reverseReset);
    session.primitives().setDebugEcho(options.debug);
    session.setJob(job);
    // Any talkToDevice result of 1 or more counts as success.
    return session.talkToDevice(action) >= 1 ? kExitSuccess : kExitFailure;
}

}  // namespace kavdex
