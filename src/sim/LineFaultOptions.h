#pragma once

#include "sim/LineFaults.h"
#include "sim/LoaderOptions.h"

#include <QString>

class QCommandLineParser;

namespace kavdex {

// Makes the parser know every line fault switch; each takes the number of the answer it strikes.
void addLineFaultOptions(QCommandLineParser &parser);
// Reads one line fault switch that the parser found (its name without the dashes); a later one
// replaces an earlier, since the line plays one fault at a time.
[[nodiscard]] OptionMatch applyLineFaultOption(const QString &name, const QString &value, LineFaults *faults);
// The lines of the usage text that describe the line fault switches.
[[nodiscard]] QString lineFaultOptionsUsage();

}  // namespace kavdex
