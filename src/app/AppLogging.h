#pragma once

#include <QLoggingCategory>

namespace kavdex {

// Developer traces of kavdex_app: the main window's start-up and the sessions it starts. Off
// unless QT_LOGGING_RULES turns them on: "kavdex.app.debug=true" (or "kavdex.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcApp)

}  // namespace kavdex
