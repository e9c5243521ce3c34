#pragma once

#include <QSize>

class QWidget;

namespace kavdex {

// `wanted` made no larger than the available area of the screen the window is on (or will
// open on), so that no window opens wider or taller than the screen at any scaling.
[[nodiscard]] QSize fittedToScreen(const QWidget &window, QSize wanted);

// Resizes the window to fittedToScreen(its wanted size).
void resizeWithinScreen(QWidget &window, QSize wanted);

}  // namespace kavdex
