#pragma once

namespace kavdex {

// The module's phone base as it travels over the link: 4000 entries of 8 bytes, each 16
// four-bit TXL digits right-aligned, then the welcome and the goodbye text.
inline constexpr int kPhoneEntryCount = 4000;
inline constexpr int kPhoneEntrySize = 8;
inline constexpr int kPhoneDigitsPerEntry = 2 * kPhoneEntrySize;
inline constexpr int kPhoneEntriesSize = kPhoneEntryCount * kPhoneEntrySize;
inline constexpr int kWelcomeTextOffset = kPhoneEntriesSize;
inline constexpr int kPhoneTextAreaSize = 150;
inline constexpr int kGoodbyeTextOffset = kWelcomeTextOffset + kPhoneTextAreaSize;
inline constexpr int kPhoneBaseSize = kGoodbyeTextOffset + kPhoneTextAreaSize;
// One zero byte always ends a text area.
inline constexpr int kPhoneTextMaxLength = kPhoneTextAreaSize - 1;
// What a table cell keeps of a typed number or description.
inline constexpr int kPhoneCellMaxLength = kPhoneDigitsPerEntry;
// An erased entry byte; an entry whose last byte is erased is empty.
inline constexpr unsigned char kEmptyEntryByte = 0xFF;
inline constexpr int kFillerDigit = 0xF;

}  // namespace kavdex
