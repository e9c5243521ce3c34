/*
 * Holds the display model as name-to-text maps with change tracking: set records an item's value
 * from before its first change since the last takeChanges, and takeChanges reports only items
 * whose value now differs from that record. One-off events queue as happenings and takeHappenings
 * hands them over in order. Also builds the item names and keeps the terminal feed's status rows
 * and GPS memo.
 */
#include "monitor/MonitorDisplay.h"

#include <algorithm>

namespace kavdex {

namespace {

// The GPS memo is emptied before it grows past one screen of NMEA sentences.
constexpr int kGpsMemoLines = 50;

}  // namespace

const char *monitorSoundName(MonitorSound sound)
{
    switch (sound) {
    case MonitorSound::Ring:
        return "RING";
    case MonitorSound::Message:
        return "MESSAGE";
    case MonitorSound::SwitchOn:
        return "SWITCHON";
    case MonitorSound::SwitchOff:
        return "SWITCHOFF";
    }
    // Reached only for a value outside the enum.
    return "";
}

QString inputItem(int input, const char *part)
{
    return QStringLiteral("in%1.%2").arg(input).arg(QLatin1String(part));
}

QString outputItem(int output, const char *part)
{
    return QStringLiteral("out%1.%2").arg(output).arg(QLatin1String(part));
}

QString gridItem(int column, int row)
{
    // Row comes first in the name: column 2, row 5 gives "sg[5,2]".
    return QStringLiteral("sg[%1,%2]").arg(row).arg(column);
}

void MonitorDisplay::set(const QString &item, const QString &value)
{
    auto it = values_.find(item);
    if (it == values_.end()) {
        // A new item counts as changed from empty, so it is reported unless its first value is
        // empty.
        before_.insert(item, QString());
        values_.insert(item, value);
        return;
    }
    if (*it == value)
        return;
    // Only the first old value is kept, so a change and its undo between two takeChanges report
    // nothing.
    if (!before_.contains(item))
        before_.insert(item, *it);
    *it = value;
}

void MonitorDisplay::set(const QString &item, const QString &value, const QString &hint)
{
    set(item, value);
    setHint(item, hint);
}

void MonitorDisplay::setCell(int column, int row, const QString &text)
{
    if (!gridShown_ || column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows)
        return;
    set(gridItem(column, row), text);
}

std::vector<std::pair<QString, QString>> MonitorDisplay::takeChanges()
{
    std::vector<std::pair<QString, QString>> changes;
    for (auto it = before_.cbegin(); it != before_.cend(); ++it) {
        const QString now = values_.value(it.key());
        if (now != it.value())
            changes.emplace_back(it.key(), now);
    }
    before_.clear();
    // Pairs sort by item name first, giving the reader a stable order.
    std::sort(changes.begin(), changes.end());
    return changes;
}

void MonitorDisplay::addHistory(const QString &text)
{
    happenings_.push_back({MonitorHappening::Kind::HistoryAdded, text, MonitorSound::Ring});
}

void MonitorDisplay::clearHistory()
{
    happenings_.push_back({MonitorHappening::Kind::HistoryCleared, {}, MonitorSound::Ring});
}

void MonitorDisplay::play(MonitorSound sound)
{
    happenings_.push_back({MonitorHappening::Kind::Sound, {}, sound});
}

void MonitorDisplay::raiseNoDataAlarm(const QString &text)
{
    happenings_.push_back({MonitorHappening::Kind::NoDataAlarm, text, MonitorSound::Ring});
}

std::vector<MonitorHappening> MonitorDisplay::takeHappenings()
{
    return std::exchange(happenings_, {});
}

void TerminalFeed::setStatusRow(qint64 row, const QString &text)
{
    if (row >= 0 && row < kTerminalStatusRows)
        statusRows[static_cast<size_t>(row)] = text;
}

void TerminalFeed::addGpsLine(const QString &line)
{
    // The memo grows to 51 lines; the next line empties it and starts again with that line.
    if (gpsMemo.size() > kGpsMemoLines)
        gpsMemo.clear();
    gpsMemo += line;
}

}  // namespace kavdex
