#include "config/BinaryConfigFile.h"
#include "config/ConfigImage.h"
#include "fuzz/FuzzSupport.h"

// The binary configuration file's bytes as the open action takes them: the verdict on size and
// sum, then the image bytes (of any length) into the buffer and a combined file's history.
// ShowImage on the result has its own target.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file = kavdex::fuzz::bytesOf(data, size).toByteArray();
    const kavdex::BinaryConfigReadResult result = kavdex::BinaryConfigFile::decode(file, QStringLiteral("fuzz.bCFG"));
    if (result.loaded() != (result.outcome == kavdex::BinaryConfigReadResult::Outcome::Loaded))
        __builtin_trap();
    if (result.outcome == kavdex::BinaryConfigReadResult::Outcome::Loaded
        || result.outcome == kavdex::BinaryConfigReadResult::Outcome::BadSum) {
        static kavdex::ConfigImage image;
        image.setBytes(0, result.imageBytes);
        if (result.hasHistory())
            image.setBytes(0, result.history);
    }
    return 0;
}
