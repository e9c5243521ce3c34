#pragma once

#include <QLoggingCategory>

namespace kavdex {

// Developer traces of kavdex_config: reading the configuration files. Off unless QT_LOGGING_RULES
// turns them on: "kavdex.config.debug=true" (or "kavdex.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcConfig)

}  // namespace kavdex
