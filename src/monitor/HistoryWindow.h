#pragma once

#include "monitor/HistoryModel.h"

#include <QByteArrayView>
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QFontMetrics;
class QLabel;
class QPushButton;
class QTableView;

namespace kavdex {

// The column widths are given for a font whose digits are 6 pixels wide; a wider font
// widens them alike, so that a date still fits its column.
inline constexpr int kReferenceDigitWidth = 6;
[[nodiscard]] int historyColumnWidth(int widthPx, const QFontMetrics &metrics);

// Runs the event-buffer read (LinkAction 6) for the given byte count through the
// communication window; gives the read memory on success, nothing on failure or cancel.
using ReadEventBuffer = std::function<std::optional<EventBufferRead>(qsizetype byteCount)>;

// The event history window: reads, shows, saves and prints the module's event memory.
class HistoryWindow final : public QDialog {
    Q_OBJECT

public:
    explicit HistoryWindow(QWidget *parent = nullptr);

    // The program-wide QEB flag; the grid takes its layout from it.
    void setQebMode(bool on);
    // Set by the main window, which owns the communication window.
    void setReadEventBuffer(ReadEventBuffer read);

    // The history carried by a combined binary configuration file.
    void showFileHistory(QByteArrayView history, int writeIndex, const QString &configName);

    [[nodiscard]] HistoryModel &model() { return model_; }

    // "O&dczytaj bufor".
    void readClicked();
    // "&Zapisz do pliku": asks for a name, writes, reports.
    void saveClicked();
    // "&Drukuj": the lines of the saved file through the print dialog.
    void printClicked();

    // Writes the history file to path; returns the message for the user.
    [[nodiscard]] bool saveTo(const QString &path, QString *message) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyLayout();
    // Selects and centres the newest record, so a read shows what happened last.
    void showNewestRecord();
    void fitActionColumn();
    void refreshLabels();
    void refreshButtons();

    HistoryModel model_;
    ReadEventBuffer readEventBuffer_;
    bool qebMode_ = false;
    QTableView *grid_ = nullptr;
    QLabel *firmwareLabel_ = nullptr;
    QLabel *serialNumberLabel_ = nullptr;
    QLabel *labelPtr_ = nullptr;
    QPushButton *readButton_ = nullptr;
    QPushButton *saveButton_ = nullptr;
    QPushButton *printButton_ = nullptr;
};

}  // namespace kavdex
