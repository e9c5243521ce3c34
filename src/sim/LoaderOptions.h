#pragma once

#include "sim/LoaderSettings.h"

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace kavdex {

enum class OptionMatch {
    NotMine,   // not a loader switch
    Taken,     // read, together with its value if it has one
    BadValue,  // a loader switch with a wrong value
};

// Makes the parser know every loader switch.
void addLoaderOptions(QCommandLineParser &parser);
// Reads one loader switch that the parser found (its name without the dashes) into settings.
[[nodiscard]] OptionMatch applyLoaderOption(const QString &name, const QString &value, LoaderSettings *settings);
// The lines of the usage text that describe the loader switches.
[[nodiscard]] QString loaderOptionsUsage();

}  // namespace kavdex
