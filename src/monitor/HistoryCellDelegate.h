#pragma once

#include <QStyledItemDelegate>

namespace kavdex {

// Cells of the history grid: black text 2 pixels from the left and 1 from the top, the
// row-number column in bold, selected rows in yellow text.
class HistoryCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

}  // namespace kavdex
