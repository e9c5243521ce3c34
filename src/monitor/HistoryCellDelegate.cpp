#include "monitor/HistoryCellDelegate.h"

#include <QApplication>
#include <QPainter>

namespace kavdex {

void HistoryCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    painter->save();
    QFont font = cell.font;
    font.setBold(index.column() == 0);
    painter->setFont(font);
    painter->setPen((cell.state & QStyle::State_Selected) ? Qt::yellow : Qt::black);
    painter->setClipRect(cell.rect);
    painter->drawText(cell.rect.adjusted(2, 1, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

}  // namespace kavdex
