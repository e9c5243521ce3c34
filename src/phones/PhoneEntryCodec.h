#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kavdex {

// One 8-byte entry to its number: empty when the last byte is erased, else the digits from
// the right up to the first nibble of 13 or more.
[[nodiscard]] QString decodePhoneEntry(QByteArrayView entry);
// Writes a number into an 8-byte entry: erased first, then the last 16 characters
// right-aligned. A character outside the TXL alphabet is reported and stored as 0.
void encodePhoneEntry(QStringView number, char *entry, QStringList *messages);

// A text area: every non-zero byte in order (Windows-1250).
[[nodiscard]] QString decodePhoneText(QByteArrayView area);
// Fills a 150-byte area with zeros and the text's first 149 characters.
void encodePhoneText(const QString &text, char *area);

// The read-back test of an image just read: the first faulty byte's offset (a nibble of 13 or
// 14 in a byte that is not 0xFF), or -1 when every entry byte is sound.
[[nodiscard]] int firstFaultyEntryByte(QByteArrayView image);

}  // namespace kavdex
