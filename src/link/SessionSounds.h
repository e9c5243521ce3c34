#pragma once

namespace kavdex {

enum class SessionSound { Ding, Error };

// Plays the sound without waiting for it; a machine without sound output stays silent.
void playSessionSound(SessionSound sound);

}  // namespace kavdex
