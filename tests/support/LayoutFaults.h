#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

namespace kavdex {

// What a technician would see as broken in a shown window, one line per fault naming the
// widget: a caption, button text or column header cut off, a child standing outside its
// parent or over a sibling of its layout, a window that cannot shrink into `screen`.
[[nodiscard]] QStringList layoutFaults(const QWidget &window, QSize screen);

}  // namespace kavdex
