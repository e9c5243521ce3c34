#include "cli/CliSession.h"

#include "base/SettingsFile.h"
#include "base/TickClock.h"
#include "cli/CliOptions.h"
#include "cli/StopOnInterrupt.h"
#include "cli/TerminalPassword.h"
#include "link/CommSession.h"
#include "link/Port.h"
#include "link/PortFactory.h"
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
        if (given_)
            return given_;
        if (auto typed = readPasswordFromTerminal(QStringLiteral("Hasło urządzenia: ")))
            return typed;
        *failure = QStringLiteral("Urządzenie ma hasło: podaj je opcją --password");
        return std::nullopt;
    }

private:
    std::optional<QString> given_;
};

}  // namespace

int runCliSession(const CliOptions &options, LinkAction action, TransferJob *job, SessionMemory *memory)
{
    const StopOnInterrupt interrupt(job != nullptr ? &job->stopRequested : nullptr);
    const QString portName =
        options.portName.isEmpty() ? SettingsFile::forApplication().portName() : options.portName;
    SteadyClock clock;
    const std::unique_ptr<Port> port = makePort(portName, clock);
    StdoutLog log;
    TerminalView view;
    CliPasswords passwords(options.password);
    SessionMemory ownMemory;
    CommSession session(*port, clock, log, view, passwords, memory != nullptr ? *memory : ownMemory);
    session.primitives().setReverseReset(options.reverseReset);
    session.primitives().setDebugEcho(options.debug);
    session.setJob(job);
    return session.talkToDevice(action) >= 1 ? kExitSuccess : kExitFailure;
}

}  // namespace kavdex
