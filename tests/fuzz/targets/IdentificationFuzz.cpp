#include "fuzz/FuzzSupport.h"
#include "link/Identification.h"

// The three ways a module names itself: the record of a decoded command-2 answer and the two
// list dialects of the loader, each fed the same bytes.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = kavdex::fuzz::bytesOf(data, size);
    (void)kavdex::decodeFramedRecord(bytes.toByteArray());
    (void)kavdex::decodeSemicolonList(bytes);
    (void)kavdex::decodeSlashList(bytes);
    return 0;
}
