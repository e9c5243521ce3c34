#include "base/SoundPlayer.h"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace kavdex {

void playSound(const QString &resource)
{
    // Without an audio output there is nothing to hear, and loading the sample would only start
    // Qt's sample loader for nothing.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    // Created on first use and kept, so that a sound is not cut off when its caller returns.
    static QHash<QString, QSoundEffect *> effects;
    QSoundEffect *&effect = effects[resource];
    if (effect == nullptr) {
        effect = new QSoundEffect;
        effect->setSource(QUrl(resource));
    }
    effect->play();
}

}  // namespace kavdex
