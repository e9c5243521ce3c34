#include "fuzz/FuzzSupport.h"
#include "monitor/ReceiveRing.h"

// Lines from the port's bytes as they come, in chunks of any size: each chunk is a length
// byte and that many bytes; the low bit of the length byte also switches "show all". However
// the bytes are cut, no line may hold a line end and the pending count may not exceed the ring.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    kavdex::fuzz::InputReader input(kavdex::fuzz::bytesOf(data, size));
    // The monitor's one ring, cleared when it opens; a new 100000-byte ring per input would
    // cost more than the lines.
    static kavdex::ReceiveRing ring;
    ring.clear();
    while (!input.atEnd()) {
        const std::uint8_t header = input.byte();
        // Lengths above 127 stand for longer chunks, 255 for one that outgrows the ring. Only
        // one header value is that costly, so most inputs stay cheap.
        const qsizetype length = header < 128   ? header
                                 : header < 255 ? qsizetype{header - 127} * 16
                                                : qsizetype{kavdex::ReceiveRing::kCapacity} + 1;
        const QByteArrayView chunk = input.take(length);
        ring.append(chunk);
        if (length > chunk.size())
            ring.append(QByteArray(length - chunk.size(), 'x'));
        for (const kavdex::ReceivedLine &line : ring.takeLines((header & 1) != 0)) {
            if (line.text.contains(QLatin1Char('\r')) || line.text.contains(QLatin1Char('\n')))
                __builtin_trap();
        }
        if (ring.pendingBytes() < 0 || ring.pendingBytes() > kavdex::ReceiveRing::kCapacity)
            __builtin_trap();
    }
    return 0;
}
