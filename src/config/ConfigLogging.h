#pragma once

#include <QLoggingCategory>

namespace kavdex {

// Developer traces of kavdex_config: reading the configuration files. Steps are info, details
// debug; both stay off unless QT_LOGGING_RULES turns them on, e.g.
// QT_LOGGING_RULES="kavdex.config=true" (or "kavdex.*=true").
Q_DECLARE_LOGGING_CATEGORY(lcConfig)

}  // namespace kavdex
