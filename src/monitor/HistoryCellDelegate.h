#pragma once

#include <QStyledItemDelegate>

namespace kavdex {

// Cell text starts this far from the cell's left edge.
inline constexpr int kTextLeftMarginPx = 2;

// True when the cell of `option` is too narrow for the whole text.
[[nodiscard]] bool isTextCut(const QString &text, const QStyleOptionViewItem &option);

// Cells of the history grid: black text 2 pixels from the left and 1 from the top, the
// row-number column in bold, selected rows in yellow text.
class HistoryCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The whole text of a cell as a tooltip, only where the cell cuts it.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};

}  // namespace kavdex
