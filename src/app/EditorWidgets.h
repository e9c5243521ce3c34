#pragma once

#include "config/Control.h"

#include <QColor>
#include <QLabel>

namespace kavdex {

// The colour a control's state names, for text (or, for the window face, the background).
[[nodiscard]] QColor controlColour(ControlColour colour, const QColor &fallback);

// A label that reports clicks, double clicks and the pointer entering and leaving:
// the action cells and the GPRS page's object label.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void hovered(bool inside);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// Draws an action cell: its text in the code's colour on a white face, grey when disabled.
void styleActionCell(QLabel &cell, ControlColour colour, bool enabled);

}  // namespace kavdex
