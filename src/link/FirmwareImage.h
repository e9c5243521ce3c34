#pragma once

#include "base/ModuleMemoryMap.h"
#include "link/DeviceInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

namespace kavdex {

inline constexpr int kFirmwarePlainSize = 14336;
inline constexpr int kFirmwareImageCapacity = kFirmwareMemorySize;
// A scrambled container's image starts here, after its header.
inline constexpr int kFirmwareScrambledImageOffset = 27;
// The part of a scrambled container that the generator covers starts here and ends 4 bytes early.
inline constexpr int kFirmwareScrambleStart = 8;
inline constexpr int kFirmwareScrambleTail = 4;
// The loader's read buffer; longer files are refused.
inline constexpr int kFirmwareFileLimit = 100000;

// The four state words of the descrambling generator. They must equal those of the tool that
// produces the firmware files; the maker has not published them, so these are our own and
// files scrambled by scrambleFirmware() (the virtual module, the tests) are the ones that load.
inline constexpr std::array<quint32, 4> kFirmwareSeed{0x4B415644u, 0x45582D46u, 0x57534545u, 0x44303031u};

// Version and platform that a firmware file's name carries; -1 where unreadable.
struct FirmwareTarget {
    DeviceVersion version;
    int platform = -1;
};

// The firmware file chosen in the firmware window; kept for the life of the program.
struct FirmwareSource {
    QString fileName;
    FirmwareTarget target;
};

// The bytes a firmware upload sends: always the full capacity, zero beyond the file's image.
struct FirmwareImage {
    QByteArray bytes = QByteArray(kFirmwareImageCapacity, '\0');
    int size = 0;  // bytes taken from the file
};

// XORs the bytes with the low bytes of the generator's successive outputs, from the seed.
// The same call scrambles and descrambles.
void applyFirmwareScramble(char *bytes, qsizetype count);

// The container a scrambled file holds: 8 header bytes, the scrambled rest, 4 trailing bytes;
// the image sits at offset 27. For the virtual module and the tests.
[[nodiscard]] QByteArray scrambleFirmware(QByteArrayView image);

enum class FirmwareLoadError { None, Unusable, ReadFailed };

// Plain when the file holds exactly 14336 bytes, scrambled otherwise.
[[nodiscard]] FirmwareLoadError loadFirmwareFile(const QString &fileName, FirmwareImage *image);
// The same rules on bytes already read.
[[nodiscard]] FirmwareImage firmwareImageFromBytes(QByteArrayView file);

// Version and target platform from the file name (without its directory).
[[nodiscard]] FirmwareTarget firmwareTargetFromName(const QString &fileName);

}  // namespace kavdex
