#pragma once

#include "monitor/EventBufferLayout.h"

#include <QByteArray>

namespace kavdex {

// Event memory contents that a module in service might hold, for the virtual module:
// records of every kind the history decodes, erased slots, and a write position.

// The standard ring has records in slots 0..169, the newest in slot 169.
inline constexpr int kSampleRingRecords = 170;
inline constexpr int kSampleRingWriteIndex = kSampleRingRecords % kEventRingSlots;

struct SampleEventRing {
    QByteArray bytes;    // 200 records of 40 bytes
    int writeIndex = 0;  // the slot the next record goes to
};

// The standard ring: 170 records in slots 0..169 (the newest in slot 169), slots
// 170..199 still erased.
[[nodiscard]] SampleEventRing sampleStandardEventRing();

// The QEB event memory: header block with pointer and version, records from block 1
// on, erased blocks after the pointer.
[[nodiscard]] QByteArray sampleQebEventMemory();

}  // namespace kavdex
