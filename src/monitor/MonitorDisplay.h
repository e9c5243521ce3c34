#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace kavdex {

// Colours that the parsers give to labels; the window maps them to its palette.
enum class MonitorTone { Plain, Black, Red, Green, Yellow, Lime };

enum class MonitorSound { Ring, Message, SwitchOn, SwitchOff };

// What the window does once, in the order it happened.
struct MonitorHappening {
    enum class Kind { HistoryAdded, HistoryCleared, Sound, NoDataAlarm };
    Kind kind = Kind::HistoryAdded;
    QString text;
    MonitorSound sound = MonitorSound::Ring;
};

[[nodiscard]] const char *monitorSoundName(MonitorSound sound);

inline constexpr int kMonitorInputs = 15;
inline constexpr int kMonitorOutputs = 8;
inline constexpr int kGridColumns = 3;
inline constexpr int kGridRows = 35;
inline constexpr int kTerminalStatusRows = 50;

// Names of the display items: the controls' object names, the icon rows and grid cells.
[[nodiscard]] QString inputItem(int input, const char *part);    // "in3.state"
[[nodiscard]] QString outputItem(int output, const char *part);  // "out2.count"
[[nodiscard]] QString gridItem(int column, int row);             // "sg[ROW,COL]"

// The monitor's display state: every control's text (or icon index, gauge position),
// its hint and colour, the banners, and the happenings the window replays in order.
// The parsers write here; the window and the command line read it.
class MonitorDisplay {
public:
    void set(const QString &item, const QString &value);
    void set(const QString &item, const QString &value, const QString &hint);
    void setHint(const QString &item, const QString &hint) { hints_[item] = hint; }
    void setTone(const QString &item, MonitorTone tone) { tones_[item] = tone; }
    // Cells of the grid that only the QEB family shows; without it, writes are dropped.
    void setCell(int column, int row, const QString &text);
    void setGridShown(bool shown) { gridShown_ = shown; }

    [[nodiscard]] QString value(const QString &item) const { return values_.value(item); }
    [[nodiscard]] QString hint(const QString &item) const { return hints_.value(item); }
    [[nodiscard]] MonitorTone tone(const QString &item) const { return tones_.value(item, MonitorTone::Plain); }
    [[nodiscard]] const QHash<QString, QString> &values() const { return values_; }

    // Items whose value differs from what it was at the previous call, sorted by name.
    [[nodiscard]] std::vector<std::pair<QString, QString>> takeChanges();
    // Forgets the changes made so far: the state now is the reference.
    void settle() { (void)takeChanges(); }

    void addHistory(const QString &text);
    void clearHistory();
    void play(MonitorSound sound);
    void raiseNoDataAlarm(const QString &text);
    [[nodiscard]] std::vector<MonitorHappening> takeHappenings();

    // Banners and switches that the window shows but the command line does not print.
    bool waitingBannerVisible = false;
    QString waitingBannerText;
    int waitingBannerRed = 0;
    int waitingBannerGreen = 250;
    bool notConfiguredBannerVisible = false;
    bool syncClockEnabled = false;
    bool clipNumberVisible = true;
    bool clipNumberBold = false;
    QString receivedText;  // first status-bar panel
    QString activityText;  // LabelR

private:
    QHash<QString, QString> values_;
    QHash<QString, QString> hints_;
    QHash<QString, MonitorTone> tones_;
    QHash<QString, QString> before_;
    bool gridShown_ = false;  // value of each touched item at the previous takeChanges
    std::vector<MonitorHappening> happenings_;
};

// What the monitor hands to its debug terminal: the last report line of each kind, the GPS
// lines, lines for the log memo, and the reset history.
struct TerminalFeed {
    bool showAll = false;  // cbShowAll
    bool showGps = true;   // cbShowGps
    std::array<QString, kTerminalStatusRows> statusRows;
    QStringList gpsMemo;
    QStringList logLines;  // direct additions to the log memo, taken by the terminal
    QStringList resetHistory;

    void setStatusRow(qint64 row, const QString &text);
    void addGpsLine(const QString &line);
};

}  // namespace kavdex
