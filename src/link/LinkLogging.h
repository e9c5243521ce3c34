#pragma once

#include <QLoggingCategory>

namespace kavdex {

// Developer traces of kavdex_link: the session's steps, every PTL1 frame in hex and, like the
// session log's debug echo, every byte written and read. Off unless QT_LOGGING_RULES turns them
// on: "kavdex.link.debug=true" (or "kavdex.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcLink)

}  // namespace kavdex
