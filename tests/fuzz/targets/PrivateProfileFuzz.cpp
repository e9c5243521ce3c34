#include "base/PrivateProfile.h"
#include "fuzz/FuzzSupport.h"

// Settings, configuration and phone-list files all pass through this reader. Besides reading
// every key, a profile written out must read back to the same bytes: the program rewrites
// users' files in place and may not change what it did not write.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const kavdex::PrivateProfile profile = kavdex::PrivateProfile::fromBytes(kavdex::fuzz::bytesOf(data, size));
    const QStringList sections = profile.sections();
    for (const QString &section : sections) {
        for (const QString &key : profile.keys(section)) {
            (void)profile.readInteger(section, key, -1);
            (void)profile.readString(section, key, QString());
        }
    }
    kavdex::PrivateProfile written = profile;
    if (!sections.isEmpty())
        written.writeString(sections.front(), QStringLiteral("FUZZ"), QStringLiteral("1"));
    const QByteArray bytes = written.toBytes();
    if (kavdex::PrivateProfile::fromBytes(bytes).toBytes() != bytes)
        __builtin_trap();
    return 0;
}
