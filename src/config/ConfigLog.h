#pragma once

#include <QString>

#include <functional>

namespace kavdex {

// How the main window adds a line to its service log: with the "hh:nn:ss "
// prefix, or as it stands (the schedule lines of BuildImage and ShowImage).
enum class LogStamp {
    Timed,
    Plain,
};

// Receives service-log lines from the configuration logic.
using ConfigLog = std::function<void(const QString &line, LogStamp stamp)>;

}  // namespace kavdex
