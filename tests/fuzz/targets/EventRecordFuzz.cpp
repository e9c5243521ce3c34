#include "fuzz/FuzzSupport.h"
#include "monitor/EventRecordDecoder.h"
#include "monitor/EventTexts.h"

#include <QString>

// EventRecord16 as hex text, as the JSON monitor and the QEB history hand it over: the text
// may be short, long, or hold anything but hex digits.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString hex = QString::fromLatin1(kavdex::fuzz::bytesOf(data, size));
    (void)kavdex::DecodeEventRecord(hex);
    (void)kavdex::FormatRecordDate(hex);
    return 0;
}
