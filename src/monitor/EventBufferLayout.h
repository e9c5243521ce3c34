#pragma once

#include "base/ModuleMemoryMap.h"

#include <QtGlobal>

namespace kavdex {

// The module's event memory as the event-buffer read delivers it.

// Standard families: a ring of 200 records of 40 bytes (EventRecord40).
inline constexpr int kEventRingSlots = 200;
inline constexpr int kEventRecord40Size = 40;
inline constexpr qsizetype kStandardEventBufferSize = kEventRingSlots * kEventRecord40Size;
static_assert(kStandardEventBufferSize == kEventRingSize);
// Byte 1 of an EventRecord40 (report status of the base phone) marks an empty slot.
inline constexpr int kEventRecord40EmptySlot = 0xFF;

// QEB family: 16-byte blocks (EventRecord16); block 0 is a header with a pointer at
// positions 2..3 (big-endian) and a version byte at 14.
inline constexpr int kEventRecord16Size = 16;
inline constexpr int kQebEventBlocks = 24576;
inline constexpr qsizetype kQebEventBufferSize = qsizetype{kQebEventBlocks} * kEventRecord16Size;
static_assert(kQebEventBufferSize == kQebEventSize);
inline constexpr int kQebPointerOffset = 2;
inline constexpr int kQebVersionOffset = 14;

inline constexpr quint8 kErasedByte = 0xFF;

}  // namespace kavdex
