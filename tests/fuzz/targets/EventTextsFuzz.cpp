#include "fuzz/FuzzSupport.h"
#include "monitor/EventBufferLayout.h"
#include "monitor/EventTexts.h"

// The texts of EventRecord40 fields for every record the input holds (the last one may be
// short), with the byte positions the history and the live monitor read them from.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = kavdex::fuzz::bytesOf(data, size);
    for (qsizetype start = 0; start < bytes.size(); start += kavdex::kEventRecord40Size) {
        const QByteArrayView record =
            bytes.sliced(start).first(qMin<qsizetype>(kavdex::kEventRecord40Size, bytes.size() - start));
        (void)kavdex::EventText(record);
        if (record.size() < kavdex::kEventRecord40Size)
            break;
        const auto at = [&](int i) { return static_cast<int>(static_cast<quint8>(record[i])); };
        (void)kavdex::FormatEventDate(at(5), at(6), at(7), at(8), at(9), at(10), at(11));
        (void)kavdex::FormatReportStatus(at(1));
        (void)kavdex::InputStatesText(at(13), at(14));
        (void)kavdex::FormatTenths(at(16));
        (void)kavdex::FirmwareVersionText(at(20), at(21), at(22));
        // Signed and wide values: the same texts serve the live monitor's parsed numbers.
        const auto word = [&](int i) { return static_cast<int>(static_cast<qint16>(at(i) << 8 | at(i + 1))); };
        (void)kavdex::FormatEventDate(word(24), word(26), word(28), word(30), word(32), word(34), word(36));
        (void)kavdex::ZeroPad(word(24), at(38) % 16);
        (void)kavdex::FormatTenths(word(26));
    }
    return 0;
}
