/*
 * Defines the kavdex.app category; only warnings and above show by default.
 */
#include "app/AppLogging.h"

namespace kavdex {

Q_LOGGING_CATEGORY(lcApp, "kavdex.app", QtWarningMsg)

}  // namespace kavdex
