#include "fuzz/FuzzSupport.h"
#include "link/Ptl1Frame.h"

// One decoder serves a whole session and keeps header fields from one answer to the next, so
// each input is decoded twice on the same decoder: as it stands and as forced letter-hex.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView wire = kavdex::fuzz::bytesOf(data, size);
    kavdex::Ptl1Decoder decoder;
    for (const bool forceLetterHex : {false, true}) {
        const QByteArray decoded = decoder.decode(wire, forceLetterHex);
        const kavdex::Ptl1DecoderState &state = decoder.state();
        if (state.error == kavdex::Ptl1Error::None && decoded != state.decoded)
            __builtin_trap();
        (void)decoder.accept(state.token);
    }
    (void)kavdex::Ptl1Frame::decodeLetterHex(wire);
    return 0;
}
