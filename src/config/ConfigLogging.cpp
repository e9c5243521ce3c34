/*
 * Defines lcConfig; messages below warning level stay off by default.
 */
#include "config/ConfigLogging.h"

namespace kavdex {

Q_LOGGING_CATEGORY(lcConfig, "kavdex.config", QtWarningMsg)

}  // namespace kavdex
