/*
 * Defines the link's trace category; by default only warnings and above print.
 */
#include "link/LinkLogging.h"

namespace kavdex {

Q_LOGGING_CATEGORY(lcLink, "kavdex.link", QtWarningMsg)

}  // namespace kavdex
