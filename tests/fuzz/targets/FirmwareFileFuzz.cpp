#include "fuzz/FuzzSupport.h"
#include "link/FirmwareImage.h"

#include <QString>

// What the firmware window does with a chosen file: its bytes into the upload image (plain at
// exactly 14336 bytes, a scrambled container otherwise) and its name into version and platform.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = kavdex::fuzz::bytesOf(data, size);
    const kavdex::FirmwareImage image = kavdex::firmwareImageFromBytes(bytes);
    if (image.bytes.size() != kavdex::kFirmwareImageCapacity || image.size < 0
        || image.size > kavdex::kFirmwareImageCapacity)
        __builtin_trap();
    (void)kavdex::firmwareTargetFromName(QString::fromLocal8Bit(bytes.first(qMin<qsizetype>(bytes.size(), 255))));
    return 0;
}
