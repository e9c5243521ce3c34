#include "monitor/MonitorSounds.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <array>

namespace kavdex {

namespace {

constexpr std::array kSoundFiles{"qrc:/monitor-sounds/Ring.wav", "qrc:/monitor-sounds/Message.wav",
                                 "qrc:/monitor-sounds/SwitchOn.wav", "qrc:/monitor-sounds/SwitchOff.wav"};

}  // namespace

void playMonitorSound(MonitorSound sound)
{
    // Without an audio output there is nothing to hear; loading the sample would only start Qt's
    // sample loader for nothing.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    // Created on first use and kept, so that a sound is not cut off when its caller returns.
    static std::array<QSoundEffect *, kSoundFiles.size()> effects{};
    const auto index = static_cast<size_t>(sound);
    if (effects[index] == nullptr) {
        effects[index] = new QSoundEffect;
        effects[index]->setSource(QUrl(QLatin1String(kSoundFiles[index])));
    }
    effects[index]->play();
}

}  // namespace kavdex
