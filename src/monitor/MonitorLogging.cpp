/*
 * Defines the monitor's logging category, which by default lets only warnings and worse through.
 */
#include "monitor/MonitorLogging.h"

namespace kavdex {

Q_LOGGING_CATEGORY(lcMonitor, "kavdex.monitor", QtWarningMsg)

}  // namespace kavdex
