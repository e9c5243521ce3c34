#pragma once

#include <QLoggingCategory>

namespace kavdex {

// Developer traces of kavdex_monitor: the event history read and written. Off unless
// QT_LOGGING_RULES turns them on: "kavdex.monitor.debug=true" (or "kavdex.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcMonitor)

}  // namespace kavdex
