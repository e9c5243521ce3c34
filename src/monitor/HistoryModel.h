#pragma once

#include "monitor/EventBufferLayout.h"
#include "monitor/HistoryColumns.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <vector>

namespace kavdex {

// What a successful event-buffer read hands to the history.
struct EventBufferRead {
    QByteArray buffer;   // the event memory from position 0
    int writeIndex = 0;  // ring write index the module reported (standard layout)
    int firmwareMajor = 0;
    int firmwareMinor = 0;
    int firmwareBuild = 0;
    QString serialNumber;
};

// The contents of the event history window: a grid whose row 0 holds the column titles
// and whose rows 1.. hold the records, plus the window's labels. As a table model it
// offers only the record rows (the titles are its header), built when asked for, so that
// the 24575 rows of the QEB layout cost nothing until they are shown or saved.
class HistoryModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit HistoryModel(QObject *parent = nullptr);

    [[nodiscard]] static qsizetype eventBufferSize(HistoryLayout layout);

    // A change of layout empties the grid.
    void setLayout(HistoryLayout layout);
    [[nodiscard]] HistoryLayout layout() const { return layout_; }

    // Decodes the event memory into the grid: the standard ring backwards from the
    // write index, the QEB blocks in storage order. Missing bytes read as erased memory.
    void fillGrid(QByteArrayView eventBuffer, int writeIndex);
    // Orders rows 1..200 by their date, oldest last; rows without a readable date first.
    // Equal dates keep their order and the row numbers stay in place.
    void sortByDate();

    // A successful read from the module: labels from its identification, then the grid.
    void showRead(const EventBufferRead &read);
    // The history carried by a combined binary configuration file: the grid from those
    // bytes, the file's name as serial number, then date order.
    void showFileHistory(QByteArrayView historyBytes, int writeIndex, const QString &configName);

    // The grid row (from 1) of the newest record by date; -1 when no row has a date.
    [[nodiscard]] int newestGridRow() const;
    [[nodiscard]] int gridRowCount() const;
    [[nodiscard]] int gridColumnCount() const;
    // The text of a grid cell; row 0 holds the titles.
    [[nodiscard]] QString cell(int gridRow, int column) const;

    [[nodiscard]] QString firmwareLabel() const { return firmwareLabel_; }
    [[nodiscard]] QString serialNumberLabel() const { return serialNumberLabel_; }
    [[nodiscard]] QString ptrLabel() const { return ptrLabel_; }
    // True once a read or a file has filled the grid: it may then be saved and printed.
    [[nodiscard]] bool hasHistory() const { return hasHistory_; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void labelsChanged();

private:
    static constexpr int kStandardColumnCount = 21;
    using StandardRow = std::array<QString, kStandardColumnCount - 1>;  // columns 1..20

    void fillStandard(QByteArrayView eventBuffer, int writeIndex);
    void fillQeb(QByteArrayView eventBuffer);
    void setLabels(const QString &firmware, const QString &serialNumber);
    [[nodiscard]] QString recordCell(int source, int column) const;

    HistoryLayout layout_ = HistoryLayout::Standard;
    bool filled_ = false;
    bool hasHistory_ = false;
    // Grid row r (1..) shows source rowSource_[r - 1]: a ring record in standardRows_ or a
    // block of qebMemory_. Sorting permutes the sources, never the row numbers.
    std::vector<int> rowSource_;
    std::vector<StandardRow> standardRows_;
    QByteArray qebMemory_;
    QString firmwareLabel_ = QStringLiteral("?");
    QString serialNumberLabel_ = QStringLiteral("?");
    QString ptrLabel_;
};

}  // namespace kavdex
