#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace kavdex {

class MonitorCore;

// What the monitor window would show, as text: for every line "< " and the line, then
// "  NAME = VALUE" for each display item the line changed (sorted), then the event memo
// and the sounds in the order they happened; "closed" when a PIN fault closes the monitor.
class MonitorPrintout {
public:
    static constexpr qsizetype kChunkBytes = 256;

    MonitorPrintout(MonitorCore &core, std::function<void(const QString &)> print);
    // Feeds bytes as the port delivers them; false once the monitor has closed.
    bool feed(QByteArrayView bytes);
    [[nodiscard]] bool closed() const { return closed_; }

private:
    void printLine(const QString &text);

    MonitorCore &core_;
    std::function<void(const QString &)> print_;
    bool closed_ = false;
};

// A raw capture of what a module sent, replayed through a monitor freshly shown for the
// family with local time fixed at now; the printed lines.
[[nodiscard]] QStringList replayCapture(QByteArrayView capture, bool qebFamily, bool showAll, const QDateTime &now);

}  // namespace kavdex
