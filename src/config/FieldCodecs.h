#pragma once

#include <QString>

namespace kavdex {

// Byte encodings of the image fields that are more than a plain number.

// Output mode: the first entry ("NIEAKTYWNE") is stored as 255, entry m as m - 1.
[[nodiscard]] int outputModeToByte(int itemIndex);
[[nodiscard]] int outputModeFromByte(int value);

// Deaf time: entries up to 9 as they are, later ones as x * 10 - 81; input 2
// (minutes) stores its entry unchanged.
[[nodiscard]] int deafTimeToByte(int input, int itemIndex);
[[nodiscard]] int deafTimeFromByte(int input, int value);

// Temperature levels in tenths of a degree: the edit text read as a decimal
// number (invalid text counts as 0), rounded to one decimal and kept within a
// signed 16-bit value.
[[nodiscard]] int temperatureTenths(const QString &text);
// Tenths shown with exactly one decimal, e.g. -47 -> "-4.7".
[[nodiscard]] QString formatTenths(int tenths);

}  // namespace kavdex
