#pragma once

// The module's memories as the program and the virtual module address them, written once: the
// transfer plans, the virtual module, the configuration image, its files and the history read
// these numbers. The framed page commands see the external memory as one linear space, page p
// of size s at p * s; the byte-stream commands move a block from a fixed start.
namespace kavdex {

inline constexpr int kSmallPageSize = 128;
inline constexpr int kLargePageSize = 512;

inline constexpr int kExternalMemorySize = 524288;  // 1024 large pages
inline constexpr int kInternalMemorySize = 1024;    // 8 small pages

// The configuration: small pages 0..39.
inline constexpr int kConfigOffset = 0;
inline constexpr int kConfigSize = 5120;

// The standard families' event ring, right after the configuration: 200 records of 40 bytes.
// Its framed read takes whole small pages, 40..103.
inline constexpr int kEventRingOffset = 5120;
inline constexpr int kEventRingSize = 8000;
inline constexpr int kEventRingPagedSize = 8192;

// The phone base: 4000 numbers and the welcome and goodbye texts (300 bytes at 32000), which
// is what the byte stream moves; the framed transfer takes small pages 512..765. The phone
// base's own layout (kavdex_phones) adds up to the same size.
inline constexpr int kPhoneBaseOffset = 65536;
inline constexpr int kPhoneBasePagedSize = 32512;
inline constexpr int kPhoneBaseTextsOffset = 32000;
inline constexpr int kPhoneBaseTextsSize = 300;
inline constexpr int kPhoneBaseStreamSize = kPhoneBaseTextsOffset + kPhoneBaseTextsSize;

// The QEB family's event memory: large pages 256..1023, to the end of the external memory.
inline constexpr int kQebEventOffset = 131072;
inline constexpr int kQebEventSize = 393216;

// The firmware's flash, filled by 240 blocks of 128 bytes.
inline constexpr int kFirmwareMemorySize = 30720;

static_assert(kConfigOffset + kConfigSize == kEventRingOffset);
static_assert(kEventRingOffset + kEventRingPagedSize <= kPhoneBaseOffset);
static_assert(kPhoneBaseOffset + kPhoneBasePagedSize <= kQebEventOffset);
static_assert(kQebEventOffset + kQebEventSize == kExternalMemorySize);
static_assert(kConfigSize % kSmallPageSize == 0 && kEventRingPagedSize % kSmallPageSize == 0
              && kPhoneBasePagedSize % kSmallPageSize == 0 && kInternalMemorySize % kSmallPageSize == 0);
static_assert(kQebEventOffset % kLargePageSize == 0 && kQebEventSize % kLargePageSize == 0
              && kExternalMemorySize % kLargePageSize == 0);

}  // namespace kavdex
