#pragma once

#include "base/ModuleMemoryMap.h"
#include "config/EditorFamily.h"
#include "link/TransferJob.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace kavdex {

// The memories of the virtual module, laid out as the module memory map says: the page
// commands address the external memory linearly, which is also what its raw read returns.
// A new module holds a sample configuration of the first family, the sample events in both
// event memories and the sample phone base.
struct ModuleMemories {
    // The map's places under the names the virtual module's tests know.
    static constexpr int kExternalSize = kExternalMemorySize;
    static constexpr int kConfigSize = kavdex::kConfigSize;
    static constexpr int kEventRingOffset = kavdex::kEventRingOffset;
    static constexpr int kEventRingSize = kavdex::kEventRingSize;
    static constexpr int kPhoneBaseOffset = kavdex::kPhoneBaseOffset;
    static constexpr int kPhoneBaseSize = kPhoneBasePagedSize;
    static constexpr int kQebEventOffset = kavdex::kQebEventOffset;
    static constexpr int kQebEventSize = kavdex::kQebEventSize;

    QByteArray external = initialExternalMemory();
    QByteArray internal = QByteArray(kInternalMemorySize, '\0');
    std::array<quint32, kCounterCount> counters{};
    QByteArray firmware = QByteArray(kFirmwareMemorySize, '\0');  // the installed image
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
