/*
 * Defines the simulator's logging category, with only warnings and above enabled by default.
 */
#include "sim/SimLogging.h"

namespace kavdex {

Q_LOGGING_CATEGORY(lcSim, "kavdex.sim", QtWarningMsg)

}  // namespace kavdex
