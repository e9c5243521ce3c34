#pragma once

#include "link/CommSession.h"
#include "link/SessionView.h"

#include <optional>

namespace kavdex::bench {

// A session view that shows nothing and keeps only the result.
class NoView final : public SessionView {
public:
    void clearLog() override {}
    void setProgress(int, int) override {}
    void sessionFinished(const SessionOutcome &outcome) override { result = outcome.result; }
    int result = 0;
};

// Answers every password question with the virtual module's password.
class NoPassword final : public PasswordProvider {
public:
    std::optional<QString> askPassword(QString *) override { return QStringLiteral("9152"); }
};

}  // namespace kavdex::bench
