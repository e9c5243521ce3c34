#pragma once

#include <QString>

#include <optional>

namespace kavdex {

// How a session ended, for the window that shows it.
struct SessionOutcome {
    int result = 0;          // 1 success, 0 failure
    bool completed = false;  // false after an unexpected error: no time line, bar and sound unchanged
};

// What the communication window shows of a running session besides its log lines.
// Called on the session's worker thread.
class SessionView {
public:
    virtual ~SessionView() = default;
    // Every attempt starts on an empty log.
    virtual void clearLog() = 0;
    virtual void setProgress(int position, int maximum) = 0;
    virtual void sessionFinished(const SessionOutcome &outcome) = 0;
};

// Asked for the device password when the module reports one and the action needs it.
// Called on the session's worker thread; blocks until the user answers.
class PasswordProvider {
public:
    virtual ~PasswordProvider() = default;
    // The text as the user typed it, or nothing with the reason in *failure.
    virtual std::optional<QString> askPassword(QString *failure) = 0;
};

}  // namespace kavdex
