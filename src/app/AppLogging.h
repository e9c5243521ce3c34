#pragma once

#include <QLoggingCategory>

namespace kavdex {

// Developer traces of kavdex_app: the main window's start-up and the sessions it starts. Steps are
// info, details debug; both stay off unless QT_LOGGING_RULES turns them on, e.g.
// QT_LOGGING_RULES="kavdex.app=true" (or "kavdex.*=true").
Q_DECLARE_LOGGING_CATEGORY(lcApp)

}  // namespace kavdex
