#pragma once

#include "config/EditorFamily.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace kavdex {

// The memories of the virtual module. The page commands address one linear memory, page p of
// size s at p * s, which is also what the external-memory read returns: the configuration
// sits at 0, the standard event ring at 5120, the phone base at 65536 and the QEB event
// memory at 131072. A new module holds a sample configuration of the first family, the
// sample events in both event memories and the sample phone base.
struct ModuleMemories {
    static constexpr int kExternalSize = 524288;
    static constexpr int kInternalSize = 1024;
    static constexpr int kConfigOffset = 0;
    static constexpr int kConfigSize = 5120;
    static constexpr int kEventRingOffset = 5120;
    static constexpr int kEventRingSize = 8000;
    static constexpr int kPhoneBaseOffset = 65536;
    static constexpr int kPhoneBaseSize = 32512;
    static constexpr int kQebEventOffset = 131072;
    static constexpr int kQebEventSize = 393216;
    static constexpr int kCounterCount = 5;
    static constexpr int kFirmwareSize = 30720;

    QByteArray external = initialExternalMemory();
    QByteArray internal = QByteArray(kInternalSize, '\0');
    std::array<quint32, kCounterCount> counters{};
    QByteArray firmware = QByteArray(kFirmwareSize, '\0');  // the installed image
    QByteArray password = QByteArrayLiteral("9152");
    bool passwordSet = false;
    bool configured = true;
    bool firmwareInstalled = true;

    [[nodiscard]] static QByteArray initialExternalMemory();

    // A configured module holding the sample configuration of the family.
    void useSampleConfiguration(EditorFamily family);

    // Password clearing wipes the password and the configuration, and erases the events.
    void clearPasswordAndData();

    // Keeps the memories in files of a directory across runs. Missing files leave the
    // defaults; a file of the wrong size is an error.
    [[nodiscard]] bool load(const QString &directory, QString *error);
    [[nodiscard]] bool save(const QString &directory, QString *error) const;
};

}  // namespace kavdex
