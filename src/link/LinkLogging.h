#pragma once

#include <QLoggingCategory>

namespace kavdex {

// Developer traces of kavdex_link: the session's steps, every PTL1 frame in hex and, like the
// session log's debug echo, every byte written and read. Steps are info, details debug; both stay
// off unless QT_LOGGING_RULES turns them on, e.g. QT_LOGGING_RULES="kavdex.link=true" (or
// "kavdex.*=true").
Q_DECLARE_LOGGING_CATEGORY(lcLink)

}  // namespace kavdex
