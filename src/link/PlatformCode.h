#pragma once

#include <QString>

namespace kavdex {

// Codes 1000..2999 are reported with an extra decimal digit.
[[nodiscard]] int normalisePlatformCode(int code);
[[nodiscard]] bool isSupportedPlatform(int code);
// The model name, or "?code?" for a code outside the table.
[[nodiscard]] QString platformName(int code);
// "[120] LUPO-CID&4/2", the value of the "Platforma sprzętowa" line.
[[nodiscard]] QString platformText(int code);

}  // namespace kavdex
