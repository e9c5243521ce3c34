#pragma once

#include <QString>

#include <span>

namespace kavdex {

// The two layouts of the event history: the 200-record ring of the standard families
// and the large event memory of the QEB family.
enum class HistoryLayout { Standard, Qeb };

struct HistoryColumn {
    const char *title;  // UTF-8
    int widthPx;        // 0 keeps the grid's default width
    int fileWidth;      // 0: the column is not written to the saved file
};

[[nodiscard]] std::span<const HistoryColumn> historyColumns(HistoryLayout layout);
[[nodiscard]] QString historyColumnTitle(HistoryLayout layout, int column);

}  // namespace kavdex
