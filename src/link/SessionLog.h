#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <mutex>

namespace kavdex {

// What the error line reports besides its message: the state of the last decoded
// answer and the raw bytes received for the last request.
struct ErrorLineContext {
    int parseError = 0;
    int answerStatus = 0;
    int answerToken = 255;
    int requestToken = 0;
    QByteArray received;
};

inline constexpr int kLabelWidth = 22;

// "label : value", the label right-aligned in 22 columns; a longer label keeps its tail.
[[nodiscard]] QString labelLine(const QString &label, const QString &value);
// "#BŁĄD# message   [ parse:.. answer:.. token s/r:../.. ] received"
[[nodiscard]] QString errorLine(const QString &message, const ErrorLineContext &context);

// The communication window's log as the session sees it. addLine may be called from
// the session's worker thread.
class SessionLog {
public:
    virtual ~SessionLog() = default;
    virtual void addLine(const QString &line) = 0;

    void DisplayInfo(const QString &label, const QString &value) { addLine(labelLine(label, value)); }
    void DisplayError(const QString &message, const ErrorLineContext &context) { addLine(errorLine(message, context)); }
};

// Keeps the lines in memory; for tests and for collecting a log off-screen.
class RecordingSessionLog final : public SessionLog {
public:
    void addLine(const QString &line) override;
    [[nodiscard]] QStringList lines() const;
    void clear();

private:
    mutable std::mutex mutex_;
    QStringList lines_;
};

}  // namespace kavdex
