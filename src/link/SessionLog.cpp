/*
 * Formats the two shapes of log line and keeps recorded lines behind one mutex, so the session's
 * worker thread may add lines while another thread reads or clears them.
 */
#include "link/SessionLog.h"

#include "base/Cp1250.h"

namespace kavdex {

QString labelLine(const QString &label, const QString &value)
{
    // Too long a label keeps its last 22 characters and a shorter one is padded on the left: "Boot
    // protocol" (13 characters) gets 9 spaces in front.
    const QString shown = label.size() > kLabelWidth ? label.right(kLabelWidth) : label;
    return shown.rightJustified(kLabelWidth, QLatin1Char(' ')) + QStringLiteral(" : ") + value;
}

QString errorLine(const QString &message, const ErrorLineContext &context)
{
    // Built by concatenation: the message and the received bytes may hold '%'.
    return QStringLiteral("#BŁĄD# ") + message + QStringLiteral("   [ parse:") + QString::number(context.parseError)
           + QStringLiteral(" answer:") + QString::number(context.answerStatus) + QStringLiteral(" token s/r:")
           + QString::number(context.answerToken) + QLatin1Char('/') + QString::number(context.requestToken)
           + QStringLiteral(" ] ") + fromCp1250(context.received);
}

void RecordingSessionLog::addLine(const QString &line)
{
    const std::lock_guard lock(mutex_);
    lines_.append(line);
}

QStringList RecordingSessionLog::lines() const
{
    const std::lock_guard lock(mutex_);
    // The list is returned by value under the lock, so the caller's copy cannot change while the
    // worker adds lines.
    return lines_;
}

void RecordingSessionLog::clear()
{
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace kavdex
