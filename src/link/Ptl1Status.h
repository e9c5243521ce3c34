#pragma once

#include <QString>

namespace kavdex {

// Name of an answer status (byte 4 of a PTL1 answer), as the session log prints it.
[[nodiscard]] QString Ptl1StatusName(int status);

inline constexpr int kPtl1StatusWrongPassword = 137;

}  // namespace kavdex
