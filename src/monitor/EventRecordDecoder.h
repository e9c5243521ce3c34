#pragma once

#include <QString>

namespace kavdex {

// Characters of hex text that one EventRecord16 takes: two per byte, high nibble first.
inline constexpr int kEventRecord16HexLength = 32;

// The event or state text of an EventRecord16 given as hex text ("F+ Armed"). A text
// shorter than one record gives the empty text; characters that are not hex digits
// read as an unknown value, never as an error.
[[nodiscard]] QString DecodeEventRecord(const QString &hexRecord);

}  // namespace kavdex
