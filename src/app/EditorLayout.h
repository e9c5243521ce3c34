#pragma once

#include "config/EditorFamily.h"

#include <QString>

#include <span>

namespace kavdex {

// Where each editor control sits on the pages. The controls themselves and
// their state live in the editor model; this table only places them, with the
// captions of the window design that the model leaves to the window.

enum class CellType {
    Caption,  // a fixed label (objectName optional: the caption table may rename it)
    Control,  // a control of the editor model; caption: its design caption
    Button,   // a window button (a model click handler or a main-window action)
    Edit,     // a window edit field that the model does not hold; caption: initial text
    Logo,     // the maker's logo: a double click is its action
    NewRow,   // the next cells start a new grid row
};

struct LayoutCell {
    CellType type;
    const char *name = nullptr;
    const char16_t *caption = nullptr;
    int span = 1;  // grid columns the cell takes
};

// One column of a per-row table: the control `base` of each row (and slot
// `col` for two-dimensional arrays), with a header above and an optional
// button below the last row.
struct LayoutColumn {
    const char16_t *header = nullptr;
    const char *headerName = nullptr;
    const char *base = nullptr;
    int col = 0;
    const char *button = nullptr;
    const char16_t *buttonCaption = nullptr;
    int headerSpan = 1;
    int chars = 0;  // width of the column's fields in characters; 0: from their length limit
};

enum class SectionKind {
    Form,        // cells in grid rows
    Table,       // one grid row per array row, columns as listed
    Transposed,  // one grid row per listed column, the array rows side by side
};

struct LayoutSection {
    const char *name;       // objectName of the group box (a model panel when the model has one)
    const char16_t *title;  // group box title; nullptr: a frameless group
    SectionKind kind;
    std::span<const LayoutCell> cells{};
    std::span<const LayoutColumn> columns{};
    int firstRow = 1;
    int lastRow = 0;
    int pageColumn = 0;  // sections stand in up to two columns of the page
};

struct PageLayout {
    const char *page;
    std::span<const LayoutSection> sections;
};

// The pages a family shows, the service and diagnostics pages included.
[[nodiscard]] std::span<const PageLayout> editorLayout(EditorFamily family);

// The input mask of a control (the schedule date and time fields), by its
// objectName; empty when it has none.
[[nodiscard]] QString inputMaskOf(const QString &objectName);

}  // namespace kavdex
