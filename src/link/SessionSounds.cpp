/*
 * Plays the bundled Ding sound for SessionSound::Ding and the Error sound for any other value.
 */
#include "link/SessionSounds.h"

#include "base/SoundPlayer.h"

namespace kavdex {

void playSessionSound(SessionSound sound)
{
    playSound(sound == SessionSound::Ding ? QStringLiteral("qrc:/sounds/Ding.wav")
                                          : QStringLiteral("qrc:/sounds/Error.wav"));
}

}  // namespace kavdex
