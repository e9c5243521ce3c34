#pragma once

#include <QSize>

class QWidget;

namespace kavdex {

// `wanted` made no larger than the available area of the screen the window is on (or will
// open on), so that no window opens wider or taller than the screen at any scaling.
[[nodiscard]] QSize fittedToScreen(const QWidget &window, QSize wanted);

// Resizes the window to fittedToScreen(its wanted size).
void resizeWithinScreen(QWidget &window, QSize wanted);

// Fills the window with a frameless scroll area and returns the widget inside it, on which
// the window lays out its controls: where they need more room than the screen has (a large
// scale factor, a small laptop screen), the window scrolls instead of standing out of the
// screen.
[[nodiscard]] QWidget *scrollingContents(QWidget &window);

// Resizes a window made with scrollingContents() to `least`, or larger where its controls ask
// for more, within the screen.
void resizeScrollingWindow(QWidget &window, QSize least);

}  // namespace kavdex
