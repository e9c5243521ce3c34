#include "base/PrivateProfile.h"
#include "config/TextConfigFile.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/targets/EditorFixture.h"

// The text configuration file read into the editor of one family (KAVDEX_FUZZ_FAMILY, set per
// executable): the family decides which controls exist and which rules run.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    kavdex::EditorModel &editor = kavdex::fuzz::editorAfterNew(kavdex::editorFamilyFromInt(KAVDEX_FUZZ_FAMILY));
    const kavdex::PrivateProfile profile = kavdex::PrivateProfile::fromBytes(kavdex::fuzz::bytesOf(data, size));
    (void)kavdex::TextConfigFile::readFrom(editor, profile);
    return 0;
}
