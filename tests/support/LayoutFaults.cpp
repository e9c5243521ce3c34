/*
 * Walks a shown window and every visible widget that belongs to that same window, collecting one
 * text line per fault. For each widget, textWidthNeeded() estimates the width its own text takes
 * and checkWidget() compares that with the actual width. Item views also have each visible
 * horizontal header's column titles checked against their sections. checkLayoutChildren() makes
 * sure a widget's laid-out direct children stay inside it and do not overlap, and nameOf() builds
 * the widget description used in every line.
 */
#include "support/LayoutFaults.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QWidget>

namespace kavdex {

namespace {

// Room a push button's frame and margins take beside its text.
constexpr int kButtonChrome = 2;
// Room a combo box's frame and arrow take beside the chosen entry.
constexpr int kComboChrome = 24;

// The description is the class name, then the object name if any, then the button or label text in
// quotes (raw, with any '&'), then " in " and the nearest ancestor whose name is non-empty and
// does not start with qt_.
QString nameOf(const QWidget &widget)
{
    QString name = QString::fromLatin1(widget.metaObject()->className());
    if (!widget.objectName().isEmpty())
        name += QLatin1Char(' ') + widget.objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        name += QStringLiteral(" \"%1\"").arg(button->text());
    else if (const auto *label = qobject_cast<const QLabel *>(&widget))
        name += QStringLiteral(" \"%1\"").arg(label->text());
    for (const QWidget *parent = widget.parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        // Names starting with qt_ are skipped, since Qt gives those to its internal widgets.
        if (!parent->objectName().isEmpty() && !parent->objectName().startsWith(QLatin1String("qt_"))) {
            name += QStringLiteral(" in ") + parent->objectName();
            break;
        }
    }
    return name;
}

// For "Save && &Quit": "&&" becomes \x01, the lone '&' is removed and \x01 turns back into '&',
// giving "Save & Quit".
QString plainText(QString text)
{
    // A mnemonic's '&' is not drawn; "&&" draws one.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width the widget's own text needs, or 0 when it has no text to cut.
int textWidthNeeded(const QWidget &widget)
{
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto *push = qobject_cast<const QPushButton *>(&widget)) {
        if (push->text().isEmpty())
            return 0;
        // An icon adds its width plus 4 px of spacing; for example, a 60 px text with a 16 px icon
        // needs 60 + 20 + 4 = 84.
        const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
        return metrics.horizontalAdvance(plainText(push->text())) + icon + 2 * kButtonChrome;
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(&widget)) {
        // An editable combo, or one with no current entry, is never reported.
        if (combo->currentText().isEmpty() || combo->isEditable())
            return 0;
        return metrics.horizontalAdvance(combo->currentText()) + kComboChrome;
    }
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        // A word-wrapped label can spread over more lines, so only single-line labels are
        // measured, by their minimum size hint.
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        return label->minimumSizeHint().width();
    }
    // Must come after the QPushButton case, since a push button is also an abstract button. Check
    // boxes and radio buttons are measured by their full size hint, which includes the indicator.
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    if (const auto *group = qobject_cast<const QGroupBox *>(&widget))
        return group->title().isEmpty() ? 0 : metrics.horizontalAdvance(group->title()) + 2 * kButtonChrome;
    return 0;
}

void checkHeader(const QHeaderView &header, const QString &owner, QStringList &faults)
{
    // Vertical headers and headers without a model are skipped.
    if (header.orientation() != Qt::Horizontal || header.model() == nullptr)
        return;
    const QFontMetrics metrics = header.fontMetrics();
    // The style's header margin is counted on both sides of the title.
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section))
            continue;
        const QString title = header.model()->headerData(section, Qt::Horizontal).toString();
        // A title of several lines needs its widest line.
        int needed = 0;
        // A title such as "Phone\nnumber" needs the wider of its two lines.
        for (const QString &line : title.split(QLatin1Char('\n')))
            needed = std::max(needed, metrics.horizontalAdvance(line));
        // An empty title never faults; a visible section narrower than its widest line plus both
        // margins does.
        if (!title.isEmpty() && header.sectionSize(section) < needed + margins)
            faults << QStringLiteral("column \"%1\" of %2 is %3 px, its title needs %4")
                          .arg(title, owner)
                          .arg(header.sectionSize(section))
                          .arg(needed + margins);
    }
}

void checkLayoutChildren(const QWidget &parent, QStringList &faults)
{
    const QLayout *layout = parent.layout();
    // Stacked layouts are skipped because their pages take the same rectangle and would all count
    // as overlapping.
    if (layout == nullptr || qobject_cast<const QStackedLayout *>(layout) != nullptr)
        return;
    QList<const QWidget *> children;
    for (const QWidget *child : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Only visible, non-window children that this layout manages are compared.
        if (child->isWindow() || !child->isVisible() || layout->indexOf(child) < 0)
            continue;
        // child->geometry() is in the parent's coordinates, so it is checked against the parent's
        // own rect, which starts at (0,0).
        if (!parent.rect().contains(child->geometry()))
            faults << QStringLiteral("%1 stands outside its parent").arg(nameOf(*child));
        // Each child is compared only with the earlier ones, so each overlapping pair is reported
        // once.
        for (const QWidget *other : children) {
            if (child->geometry().intersects(other->geometry()))
                faults << QStringLiteral("%1 overlaps %2").arg(nameOf(*child), nameOf(*other));
        }
        children << child;
    }
}

void checkWidget(const QWidget &widget, QStringList &faults)
{
    // needed is 0 for widgets without text to cut, and 0 never exceeds a width.
    if (const int needed = textWidthNeeded(widget); needed > widget.width())
        faults << QStringLiteral("%1 is %2 px wide, its text needs %3")
                      .arg(nameOf(widget))
                      .arg(widget.width())
                      .arg(needed);
    if (const auto *view = qobject_cast<const QAbstractItemView *>(&widget)) {
        // findChildren searches the whole subtree, so nested header views are checked as well.
        for (const QHeaderView *header : view->findChildren<QHeaderView *>()) {
            if (header->isVisible())
                checkHeader(*header, nameOf(widget), faults);
        }
    }
    checkLayoutChildren(widget, faults);
}

}  // namespace

QStringList layoutFaults(const QWidget &window, QSize screen)
{
    QStringList faults;
    // Per dimension, the larger of the minimum size hint and any explicit minimum size is the
    // smallest the window can get.
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    if (least.width() > screen.width() || least.height() > screen.height())
        faults << QStringLiteral("%1 needs at least %2x%3, the screen has %4x%5")
                      .arg(nameOf(window))
                      .arg(least.width())
                      .arg(least.height())
                      .arg(screen.width())
                      .arg(screen.height());
    checkWidget(window, faults);
    // The window() test leaves out children that live in another top-level window, such as a
    // dialog parented here, and hidden children are left out too.
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        if (child->isVisible() && child->window() == &window)
            checkWidget(*child, faults);
    }
    return faults;
}

}  // namespace kavdex
