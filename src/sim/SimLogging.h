#pragma once

#include <QLoggingCategory>

namespace kavdex {

// Developer traces of kavdex_sim: the virtual module's restarts and the requests it answers. Steps
// are info, details debug; both stay off unless QT_LOGGING_RULES turns them on, e.g.
// QT_LOGGING_RULES="kavdex.sim=true" (or "kavdex.*=true").
Q_DECLARE_LOGGING_CATEGORY(lcSim)

}  // namespace kavdex
