#pragma once

#include <QString>

#include <array>

namespace kavdex {

inline constexpr int kEventNameCount = 33;

// Texts of the event codes 0..32 of an EventRecord40 (code 0 has none). A restore code is
// its alarm code plus 16, except that 1 is the button test and 17 the automatic test.
[[nodiscard]] const std::array<QString, kEventNameCount> &EventNames();

}  // namespace kavdex
