#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kavdex {

// Texts shown for the fields of the module's event records. Every function takes any
// value or byte sequence and answers with a text; none of them fails.

// Decimal digits of value, left-padded with "0" to width; a longer number is not cut.
[[nodiscard]] QString ZeroPad(int value, int width);

// The date of an EventRecord40 (bytes 5..11), as "YYYY-MM-DD hh:mm:ss". Out-of-range
// fields give kEventEpochText; a date that passes the range checks but does not exist
// (31 April) gives the fields as they stand followed by "?".
[[nodiscard]] QString FormatEventDate(int year, int month, int day, int hour, int minute, int second, int extraSeconds);
inline constexpr const char *kEventEpochText = "1976-01-10 00:00:00";

// The date of an EventRecord16 given as hex text, copied pair by pair without checks.
[[nodiscard]] QString FormatRecordDate(const QString &hexRecord);

// Tenths of a volt as volts with one decimal and "V" (123 gives "12.3V").
[[nodiscard]] QString FormatTenths(int tenths);

// Call and SMS report status of one phone ("C:OK S:OK", "C:ER ", "S:ER", ...).
[[nodiscard]] QString FormatReportStatus(int status);

// Event column of an EventRecord40. No value for codes 33..253.
[[nodiscard]] std::optional<QString> EventText(QByteArrayView record40);

// The input states of an EventRecord40 (bytes 13, 14): inputs 1..15, "0" for an
// active input, a space after the fourth.
[[nodiscard]] QString InputStatesText(int highByte, int lowByte);

// The firmware version as the history window shows it (5, 12, 3 give "05.12 f03").
[[nodiscard]] QString FirmwareVersionText(int major, int minor, int build);

}  // namespace kavdex
