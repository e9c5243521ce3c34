#pragma once

#include <QStringList>

namespace kavdex {

// The lines of a help topic: the stored text split at every backslash.
// Topics other than 0 have no text.
[[nodiscard]] QStringList helpLines(int topic);

}  // namespace kavdex
