#include "config/ConfigImage.h"
#include "config/ShowImage.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/targets/EditorFixture.h"

// Any configuration image into the editor, as after a read from the module or a binary file.
// The first byte picks the family; the rest is the image from offset 0.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    kavdex::fuzz::InputReader input(kavdex::fuzz::bytesOf(data, size));
    kavdex::EditorModel &editor = kavdex::fuzz::editorAfterNew(kavdex::editorFamilyFromInt(input.byte() % 4 + 1));
    static kavdex::ConfigImage image;
    image.setBytes(0, QByteArray(kavdex::ConfigImage::kConfigSize, '\0'));
    image.setBytes(0, input.take(kavdex::ConfigImage::kConfigSize));
    kavdex::showImage(editor, image);
    return 0;
}
