#include "fuzz/FuzzSupport.h"
#include "phones/CsvReader.h"
#include "phones/PhoneCsv.h"
#include "phones/PhoneImport.h"
#include "phones/PhoneTable.h"

// A spreadsheet file as the import window opens it: text decoding, separator, rows, the
// number and description columns, and the records handed to the import list.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QList<kavdex::PhoneCsvRecord> records = kavdex::readPhoneCsv(kavdex::fuzz::bytesOf(data, size));
    kavdex::PhoneImport import;
    import.setCsvRecords(records);
    if (!import.descriptions().isEmpty() && import.descriptions().size() != import.lineCount())
        __builtin_trap();
    // The window's one table, which every import clears first.
    static kavdex::PhoneTable table;
    (void)import.copyInto(table);
    return 0;
}
