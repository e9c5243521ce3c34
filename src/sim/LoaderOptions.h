#pragma once

#include "sim/LoaderSettings.h"

#include <QString>
#include <QStringList>

namespace kavdex {

enum class OptionMatch {
    NotMine,   // not a loader switch
    Taken,     // read, together with its value if it has one
    BadValue,  // a loader switch with a missing or wrong value
};

// Reads the loader switch at arguments[*index] into settings and moves *index past its value.
[[nodiscard]] OptionMatch takeLoaderOption(const QStringList &arguments, qsizetype *index, LoaderSettings *settings);
// The lines of the usage text that describe the loader switches.
[[nodiscard]] QString loaderOptionsUsage();

}  // namespace kavdex
