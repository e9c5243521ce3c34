#include "fuzz/FuzzSupport.h"
#include "phones/CsvReader.h"
#include "phones/ImportAnalysis.h"
#include "phones/PhoneImport.h"
#include "phones/PhoneTable.h"

// Pasted text through the import window's steps: "remove 48", the three analysis passes and
// the copy into the phone table. Byte 0 says whether "remove 48" is pressed first.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    kavdex::fuzz::InputReader input(kavdex::fuzz::bytesOf(data, size));
    const bool removeLeading48 = (input.byte() & 1) != 0;
    kavdex::PhoneImport import;
    import.setText(kavdex::decodeCsvText(input.rest()));
    if (import.lineCount() != kavdex::importLineCount(import.text()))
        __builtin_trap();
    if (removeLeading48)
        import.removeLeading48();
    // The window's one table, which every import clears first.
    static kavdex::PhoneTable table;
    const int filled = import.copyInto(table);
    if (filled < 0 || filled > kavdex::PhoneTable::rowCount())
        __builtin_trap();
    return 0;
}
