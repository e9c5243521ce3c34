/*
 * Keeps log lines in a ring of 1000 slots; put overwrites the oldest slot, and both readers walk
 * forward from the write position.
 */
#include "monitor/LogRing.h"

namespace kavdex {

void LogRing::put(const QString &entry)
{
    slots_[static_cast<size_t>(write_)] = entry;
    write_ = (write_ + 1) % kSlots;
    unread_ = qMin(unread_ + 1, kSlots);
    ++logged_;
}

QStringList LogRing::takeUnread()
{
    QStringList lines;
    lines.reserve(unread_);
    for (int i = unread_; i > 0; --i)
        lines += slots_[static_cast<size_t>((write_ - i + kSlots) % kSlots)];
    unread_ = 0;
    return lines;
}

QStringList LogRing::oldestFirst() const
{
    QStringList lines;
    for (int i = 0; i < kSlots; ++i) {
        const QString &entry = slots_[static_cast<size_t>((write_ + i) % kSlots)];
        if (!entry.isEmpty())
            lines += entry;
    }
    return lines;
}

}  // namespace kavdex
