#pragma once

#include <QString>

namespace kavdex {

inline constexpr const char *kApplicationTitle = "Kavdex-5";

// "Kavdex-5.2.19 [" + build label + "]": the window caption's start and the files' stamp.
[[nodiscard]] QString banner();

}  // namespace kavdex
