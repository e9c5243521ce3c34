#pragma once

#include <QStringList>

class QPrinter;

namespace kavdex {

// Prints the lines in a fixed-pitch font made small enough for the longest line to fit
// the page width, as many lines per page as fit. Returns the number of pages, 0 when the
// printer could not start.
int printHistoryLines(QPrinter &printer, const QStringList &lines);

}  // namespace kavdex
