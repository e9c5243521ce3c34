#pragma once

#include <QByteArray>

namespace kavdex {

// The phone base of a module in service, for the virtual module: 300 numbers in rows 1..300,
// 40 remote-control and tag codes (9 and 12 characters) after them, both texts; every
// number passes the check.
inline constexpr int kSamplePhoneNumbers = 300;
inline constexpr int kSamplePhoneCodes = 40;

// The 32512 bytes that the module's phone-base pages hold; bytes past the base read erased.
[[nodiscard]] QByteArray samplePhoneBase(int pageBytes);

}  // namespace kavdex
