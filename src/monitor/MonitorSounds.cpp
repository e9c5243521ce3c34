/*
 * Plays one of the monitor's four sounds by looking up its resource file from the sound's enum
 * value.
 */
#include "monitor/MonitorSounds.h"

#include "base/SoundPlayer.h"

#include <array>

namespace kavdex {

namespace {

// Indexed by the MonitorSound value, so the entries must follow the enumerators' order.
constexpr std::array kSoundFiles{"qrc:/monitor-sounds/Ring.wav", "qrc:/monitor-sounds/Message.wav",
                                 "qrc:/monitor-sounds/SwitchOn.wav", "qrc:/monitor-sounds/SwitchOff.wav"};

}  // namespace

void playMonitorSound(MonitorSound sound)
{
    playSound(QLatin1String(kSoundFiles[static_cast<size_t>(sound)]));
}

}  // namespace kavdex
