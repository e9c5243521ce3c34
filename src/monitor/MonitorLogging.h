#pragma once

#include <QLoggingCategory>

namespace kavdex {

// Developer traces of kavdex_monitor: the event history read and written. Steps are info, details
// debug; both stay off unless QT_LOGGING_RULES turns them on, e.g.
// QT_LOGGING_RULES="kavdex.monitor=true" (or "kavdex.*=true").
Q_DECLARE_LOGGING_CATEGORY(lcMonitor)

}  // namespace kavdex
