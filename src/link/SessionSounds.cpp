#include "link/SessionSounds.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace kavdex {

void playSessionSound(SessionSound sound)
{
    // Without an audio output there is nothing to hear, and loading the sample would only start
    // Qt's sample loader for nothing.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    // Created on first use and kept, so that a sound is not cut off when its caller returns.
    static QSoundEffect *ding = nullptr;
    static QSoundEffect *error = nullptr;
    QSoundEffect *&effect = sound == SessionSound::Ding ? ding : error;
    if (effect == nullptr) {
        effect = new QSoundEffect;
        effect->setSource(QUrl(sound == SessionSound::Ding ? QStringLiteral("qrc:/sounds/Ding.wav")
                                                           : QStringLiteral("qrc:/sounds/Error.wav")));
    }
    effect->play();
}

}  // namespace kavdex
