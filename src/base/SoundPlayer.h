#pragma once

#include <QString>

namespace kavdex {

// Plays a sound resource ("qrc:/...") without waiting for it; a machine without sound output
// stays silent.
void playSound(const QString &resource);

}  // namespace kavdex
