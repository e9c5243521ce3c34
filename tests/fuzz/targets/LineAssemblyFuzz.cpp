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
    kavdex::ReceiveRing ring;
    while (!input.atEnd()) {
        const std::uint8_t header = input.byte();
        // Lengths above 127 stand for large chunks, so that the ring can be outgrown.
        const qsizetype length = header < 128 ? header : qsizetype{header - 127} * 1024;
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
