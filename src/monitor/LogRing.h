#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace kavdex {

// The monitor's log: the last 1000 lines, read by the terminal's log memo in batches and
// copied whole on request.
class LogRing {
public:
    static constexpr int kSlots = 1000;

    void put(const QString &entry);
    // Lines logged since the last call, oldest first; after more than a full lap only the
    // last 1000 are left to give.
    [[nodiscard]] QStringList takeUnread();
    // Every non-empty slot from the oldest entry to the newest.
    [[nodiscard]] QStringList oldestFirst() const;
    // Slot 1..1000 as the copy progress counts them.
    [[nodiscard]] const QString &slot(int number) const { return slots_[static_cast<size_t>(number - 1)]; }
    [[nodiscard]] int writeSlot() const { return write_ + 1; }
    [[nodiscard]] qint64 loggedCount() const { return logged_; }

private:
    std::array<QString, kSlots> slots_;
    int write_ = 0;
    int unread_ = 0;
    qint64 logged_ = 0;
};

}  // namespace kavdex
