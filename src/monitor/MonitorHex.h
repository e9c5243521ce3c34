#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kavdex {

// 0..15 for a hexadecimal digit of either case, -1 for anything else.
[[nodiscard]] int hexDigitValue(QChar c);

// The module writes every number of its status lines as plain hexadecimal digits. A text
// reads only when it is 1..8 digits and nothing else (no sign, no blanks, no "0x").
[[nodiscard]] std::optional<qint64> readHex(QStringView text);

// Two upper-case hexadecimal digits of the low byte of value.
[[nodiscard]] QString hexByteText(int value);

// A byte as the monitor shows it when it is not printable: "[0x7F]".
[[nodiscard]] QString bracketedByte(int byte);

}  // namespace kavdex
