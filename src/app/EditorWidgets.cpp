/*
 * Turns the model's named colours into QColor values and supplies a QLabel subclass that turns
 * presses, double clicks and hovering into signals. It also builds the style sheet for action
 * cells, which takes its colours through controlColour.
 */
#include "app/EditorWidgets.h"

#include <QMouseEvent>

namespace kavdex {

QColor controlColour(ControlColour colour, const QColor &fallback)
{
    switch (colour) {
    case ControlColour::White:
        return Qt::white;
    case ControlColour::Red:
        return QColor(0xFF, 0x00, 0x00);
    case ControlColour::Blue:
        return QColor(0x00, 0x00, 0xFF);
    case ControlColour::Purple:
        return QColor(0x80, 0x00, 0x80);
    case ControlColour::Teal:
        return QColor(0x00, 0x80, 0x80);
    // WindowFace and Default name no fixed colour, so the caller's fallback is returned.
    case ControlColour::WindowFace:
    case ControlColour::Default:
        break;
    }
    return fallback;
}

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Only the left button emits, but every press still reaches QLabel afterwards.
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void ClickLabel::enterEvent(QEnterEvent *event)
{
    Q_EMIT hovered(true);
    QLabel::enterEvent(event);
}

void ClickLabel::leaveEvent(QEvent *event)
{
    Q_EMIT hovered(false);
    QLabel::leaveEvent(event);
}

void styleActionCell(QLabel &cell, ControlColour colour, bool enabled)
{
    // The empty entry's white shows nothing on the white face; a mark outside the list ("X") stays readable.
    const QColor text = colour == ControlColour::White ? QColor(Qt::darkGray) : controlColour(colour, Qt::black);
    // The disabled face follows the palette's window colour, so it matches the surrounding page.
    const QString face = enabled ? QStringLiteral("white") : QStringLiteral("palette(window)");
    // text.name() gives the #rrggbb form that the style sheet accepts.
    cell.setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid palette(mid);"
                                      " font-weight: bold; padding: 1px 4px; }")
                           .arg(face, text.name()));
}

}  // namespace kavdex
