#pragma once

namespace kavdex {

// Where users download firmware and updates; completes the download hints of the link.
inline constexpr char kMakerWebAddress[] = "www.orvel.pl";

}  // namespace kavdex
