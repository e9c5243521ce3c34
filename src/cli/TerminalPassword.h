#pragma once

#include <QString>

#include <optional>

namespace kavdex {

// Prompts on the terminal and reads one line without echo; nothing when standard input is not
// a terminal or the line cannot be read.
[[nodiscard]] std::optional<QString> readPasswordFromTerminal(const QString &prompt);

}  // namespace kavdex
