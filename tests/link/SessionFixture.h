/*
 * Runs CommSession against an in-process VirtualModule through SimPort on a ManualClock.
 * RecordingView stands in for the communication window and counts attempts by its clearLog calls.
 * ScriptedPasswords answers password prompts. run pushes the current settings to the module before
 * each talkToDevice, so a test may change settings between runs.
 */
#pragma once

#include "base/TickClock.h"
#include "link/CommSession.h"
#include "link/SessionLog.h"
#include "link/SessionView.h"
#include "sim/SimPort.h"
#include "sim/VirtualModule.h"

#include <gtest/gtest.h>

#include <memory>

namespace kavdex {

// Shows the session as the communication window does: every attempt starts on an empty log.
class RecordingView final : public SessionView {
public:
    explicit RecordingView(RecordingSessionLog &log) : log_(log) {}
    void clearLog() override
    {
        // Each attempt empties the shared log, so lines() shows only the last attempt.
        log_.clear();
        ++attempts;
    }
    void setProgress(int position, int maximum) override
    {
        this->position = position;
        this->maximum = maximum;
    }
    void sessionFinished(const SessionOutcome &finished) override { outcome = finished; }

    int attempts = 0;
    // Stays -1 until the session reports progress.
    int position = -1;
    int maximum = -1;
    std::optional<SessionOutcome> outcome;

private:
    RecordingSessionLog &log_;
};

class ScriptedPasswords final : public PasswordProvider {
public:
    std::optional<QString> askPassword(QString *failure) override
    {
        ++asked;
        // When answer is empty, a reason is written through failure, which must point somewhere.
        if (!answer)
            *failure = QStringLiteral("no password");
        return answer;
    }
    // Set answer to std::nullopt to simulate a user who gives no password.
    std::optional<QString> answer = QStringLiteral("9152");
    int asked = 0;
};

// A session against the in-process virtual module on a manual clock: no wall-clock waits.
class SessionFixture : public testing::Test {
protected:
    // Settings go to the module at construction too, so it has them before the first run.
    SessionFixture() { module_->setLoaderSettings(settings); }

    int run(LinkAction action)
    {
        module_->setLoaderSettings(settings);
        return session.talkToDevice(action);
    }
    [[nodiscard]] QStringList lines() const { return log.lines(); }
    [[nodiscard]] bool hasLine(const QString &line) const { return log.lines().contains(line); }
    [[nodiscard]] int restarts() const { return module_->restarts(); }

    LoaderSettings settings;
    ManualClock clock;
    std::shared_ptr<VirtualModule> module_ = std::make_shared<VirtualModule>();
    SimPort port{module_, clock};
    RecordingSessionLog log;
    RecordingView view{log};
    ScriptedPasswords passwords;
    SessionMemory memory;
    // Members are built in declaration order, so the port, log, view, passwords and memory all
    // exist before the session binds to them.
    CommSession session{port, clock, log, view, passwords, memory};
};

}  // namespace kavdex
