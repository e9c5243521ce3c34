/*
 * Draws the history lines with one QPainter on the printer. The fixed-pitch font starts at 9
 * points and shrinks in proportion to how far the longest line overflows the page width. A new
 * page starts whenever the count of lines on the current page reaches the per-page capacity.
 */
#include "monitor/HistoryPrinter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace kavdex {

namespace {
constexpr qreal kLargestPointSize = 9.0;
}

int printHistoryLines(QPrinter &printer, const QStringList &lines)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const QRect page = painter.viewport();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kLargestPointSize);
    qsizetype longest = 1;
    for (const QString &line : lines)
        longest = std::max(longest, line.size());
    // The longest line is measured as that many 'M's at the printer's resolution. For example, a
    // line needing 1.5 page widths scales the font to 9 / 1.5 = 6 points.
    const qreal width = QFontMetricsF(font, &printer).horizontalAdvance(QString(longest, QLatin1Char('M')));
    if (width > page.width())
        font.setPointSizeF(kLargestPointSize * page.width() / width);
    painter.setFont(font);
    const int lineHeight = std::max(1, painter.fontMetrics().lineSpacing());
    const int ascent = painter.fontMetrics().ascent();
    const int linesPerPage = std::max(1, page.height() / lineHeight);

    int pages = 1;
    int onPage = 0;
    for (const QString &line : lines) {
        if (onPage == linesPerPage) {
            printer.newPage();
            ++pages;
            onPage = 0;
        }
        painter.drawText(0, onPage * lineHeight + ascent, line);
        ++onPage;
    }
    painter.end();
    return pages;
}

}  // namespace kavdex
