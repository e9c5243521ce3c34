#include "cli/CliSession.h"

#include "base/SettingsFile.h"
#include "base/TickClock.h"
#include "cli/CliOptions.h"
#include "cli/TerminalPassword.h"
#include "link/CommSession.h"
#include "link/Port.h"
#include "link/PortFactory.h"
#include "link/SessionLog.h"
#include "link/SessionView.h"

#include "link/TransferJob.h"

#include <QTextStream>

#include <csignal>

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

std::atomic<std::atomic<bool> *> stopFlag = nullptr;
static_assert(std::atomic<std::atomic<bool> *>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

extern "C" void requestStop(int)
{
    if (std::atomic<bool> *flag = stopFlag.load())
        flag->store(true);
}

// Ctrl+C asks the running transfer to stop; a second one ends the program at once.
class StopOnInterrupt {
public:
    explicit StopOnInterrupt(TransferJob *job)
    {
        if (job == nullptr)
            return;
        stopFlag.store(&job->stopRequested);
        struct sigaction action {};
        action.sa_handler = requestStop;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        installed_ = ::sigaction(SIGINT, &action, &previous_) == 0;
    }
    ~StopOnInterrupt()
    {
        if (installed_)
            ::sigaction(SIGINT, &previous_, nullptr);
        stopFlag.store(nullptr);
    }
    StopOnInterrupt(const StopOnInterrupt &) = delete;
    StopOnInterrupt &operator=(const StopOnInterrupt &) = delete;

private:
    struct sigaction previous_ {};
    bool installed_ = false;
};

}  // namespace

int runCliSession(const CliOptions &options, LinkAction action, TransferJob *job)
{
    const StopOnInterrupt interrupt(job);
    const QString portName =
        options.portName.isEmpty() ? SettingsFile::forApplication().portName() : options.portName;
    SteadyClock clock;
    const std::unique_ptr<Port> port = makePort(portName, clock);
    StdoutLog log;
    TerminalView view;
    CliPasswords passwords(options.password);
    SessionMemory memory;
    CommSession session(*port, clock, log, view, passwords, memory);
    session.primitives().setReverseReset(options.reverseReset);
    session.primitives().setDebugEcho(options.debug);
    session.setJob(job);
    return session.talkToDevice(action) >= 1 ? kExitSuccess : kExitFailure;
}

}  // namespace kavdex
