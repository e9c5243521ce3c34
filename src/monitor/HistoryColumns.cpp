/*
 * Fixed column tables of the two history layouts; each entry gives the title, the width in the
 * grid and the width in the saved text file. The standard table has 21 entries: Temp, CSQ and
 * Centr. keep the grid's default width but are still saved, and the last four have empty titles
 * and are neither sized nor saved. The QEB table has three entries. The model's column count and
 * the file lines both come from these tables.
 */
#include "monitor/HistoryColumns.h"

#include <array>

namespace kavdex {

namespace {

constexpr std::array kStandardColumns = {
    HistoryColumn{"L.P.", 28, 4},
    HistoryColumn{"Data", 104, 19},
    HistoryColumn{"Akcja", 104, 19},
    HistoryColumn{"GPRS", 40, 10},
    HistoryColumn{"Tel. baz.", 60, 10},
    HistoryColumn{"Tel. pr1", 60, 10},
    HistoryColumn{"Tel. pr2", 60, 10},
    HistoryColumn{"Tel. pr3", 60, 10},
    HistoryColumn{"Wejścia", 100, 10},
    HistoryColumn{"Wyj.", 30, 4},
    HistoryColumn{"Vac", 35, 5},
    HistoryColumn{"Vaccu", 35, 5},
    HistoryColumn{"VA3", 35, 5},
    HistoryColumn{"VA4", 35, 5},
    HistoryColumn{"Temp", 0, 4},
    HistoryColumn{"CSQ", 0, 3},
    HistoryColumn{"Centr.", 0, 6},
    HistoryColumn{"", 0, 0},
    HistoryColumn{"", 0, 0},
    HistoryColumn{"", 0, 0},
    HistoryColumn{"", 0, 0},
};

constexpr std::array kQebColumns = {
    HistoryColumn{"L.P.", 60, 6},
    HistoryColumn{"Data", 120, 19},
    HistoryColumn{"Akcja", 700, 80},
};

}  // namespace

std::span<const HistoryColumn> historyColumns(HistoryLayout layout)
{
    if (layout == HistoryLayout::Qeb)
        return kQebColumns;
    return kStandardColumns;
}

QString historyColumnTitle(HistoryLayout layout, int column)
{
    const auto columns = historyColumns(layout);
    // A column outside the table, a negative one included, gives the empty title.
    if (column < 0 || column >= static_cast<int>(columns.size()))
        return {};
    // Titles are UTF-8 because some contain non-ASCII letters.
    return QString::fromUtf8(columns[static_cast<size_t>(column)].title);
}

}  // namespace kavdex
