#pragma once

#include <QLoggingCategory>

namespace kavdex {

// Developer traces of kavdex_sim: the virtual module's restarts and the requests it answers. Off
// unless QT_LOGGING_RULES turns them on: "kavdex.sim.debug=true" (or "kavdex.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcSim)

}  // namespace kavdex
