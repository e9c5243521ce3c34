#include "base/PrivateProfile.h"
#include "fuzz/FuzzSupport.h"
#include "phones/PhoneListFile.h"
#include "phones/PhoneTable.h"

// The phone list file (.PHBINI) read into the phone table, then checked as the window does.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const kavdex::PrivateProfile profile = kavdex::PrivateProfile::fromBytes(kavdex::fuzz::bytesOf(data, size));
    kavdex::PhoneTable table;
    QString error;
    if (kavdex::readPhoneList(profile, table, &error)) {
        (void)table.checkNumbers();
        (void)table.occupiedCount();
    } else if (error.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
