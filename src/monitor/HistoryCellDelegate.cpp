/*
 * Draws history cells in two passes. The style first paints the background, selection and focus
 * with the text removed, then the delegate draws the text itself in its own font and colour.
 * helpEvent shows the whole text as a tooltip only when isTextCut finds that the text plus the
 * left margin is wider than the cell.
 */
#include "monitor/HistoryCellDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace kavdex {

void HistoryCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QString text = cell.text;
    // The text is cleared so the style does not draw it a second time under the delegate's text.
    cell.text.clear();
    const QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    painter->save();
    QFont font = cell.font;
    font.setBold(index.column() == 0);
    painter->setFont(font);
    painter->setPen((cell.state & QStyle::State_Selected) ? Qt::yellow : Qt::black);
    // Clipping keeps a long text inside its own cell instead of running into the next one.
    painter->setClipRect(cell.rect);
    painter->drawText(cell.rect.adjusted(kTextLeftMarginPx, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      text);
    painter->restore();
}

bool HistoryCellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (isTextCut(text, option)) {
        QToolTip::showText(event->globalPos(), text, view);
    } else {
        // Hiding the tooltip when the text fits keeps a tooltip from a cut cell from staying over
        // a cell that fits.
        QToolTip::hideText();
    }
    // The event counts as handled either way, so the base class never adds a tooltip of its own.
    return true;
}

bool isTextCut(const QString &text, const QStyleOptionViewItem &option)
{
    // Empty text never counts as cut.
    return !text.isEmpty() && option.fontMetrics.horizontalAdvance(text) + kTextLeftMarginPx > option.rect.width();
}

}  // namespace kavdex
