#pragma once

#include <QString>

#include <functional>

namespace kavdex {

// Receives service-log lines from the configuration logic; the main window
// adds them to its log with the time prefix.
using ConfigLog = std::function<void(const QString &line)>;

}  // namespace kavdex
