/*
 * Packs phone numbers into fixed-size module entries, one TXL character per nibble, and converts
 * the welcome and goodbye text areas to and from Windows-1250. Entries are right-aligned, and both
 * directions work from the entry's last byte, low nibble first, so a number's last character sits
 * in the low nibble of the last byte. firstFaultyEntryByte scans a freshly read image for nibble
 * values 13 and 14 in bytes that are not erased.
 */
#include "phones/PhoneEntryCodec.h"

#include "base/Cp1250.h"
#include "phones/PhoneBaseLayout.h"
#include "phones/TxlDigits.h"

#include <algorithm>
#include <cstring>

namespace kavdex {
namespace {

constexpr int kFirstNonDigit = kTxlAlphabetSize;

bool isFaultyNibble(int nibble)
{
    return nibble == 13 || nibble == 14;
}

}  // namespace

QString decodePhoneEntry(QByteArrayView entry)
{
    // A view that is too short, or an entry whose last byte is still erased, reads as no number.
    if (entry.size() < kPhoneEntrySize || static_cast<unsigned char>(entry[kPhoneEntrySize - 1]) == kEmptyEntryByte)
        return {};
    QChar digits[kPhoneDigitsPerEntry];
    // first marks where the decoded digits start. The array is filled from its end backwards, so
    // the result needs no reversal.
    int first = kPhoneDigitsPerEntry;
    for (int k = kPhoneEntrySize - 1; k >= 0; --k) {
        const auto byte = static_cast<unsigned char>(entry[k]);
        const int low = byte & 0x0F;
        if (low >= kFirstNonDigit)
            break;
        digits[--first] = intToTxl(low);
        const int high = byte >> 4;
        if (high >= kFirstNonDigit)
            break;
        digits[--first] = intToTxl(high);
    }
    return QString(digits + first, kPhoneDigitsPerEntry - first);
}

void encodePhoneEntry(QStringView number, char *entry, QStringList *messages)
{
    std::memset(entry, kEmptyEntryByte, kPhoneEntrySize);
    const qsizetype count = std::min<qsizetype>(number.size(), kPhoneDigitsPerEntry);
    for (qsizetype i = 1; i <= count; ++i) {
        const int value = txlToInt(number[number.size() - i], messages);
        // Position 17 - i counted from 1: odd positions are high nibbles.
        const qsizetype position = kPhoneDigitsPerEntry - i;
        auto &byte = reinterpret_cast<unsigned char &>(entry[position / 2]);
        // Trace for 123: i=1 puts 3 at position 15, the low nibble of byte 7; i=2 puts 2 in that
        // byte's high nibble; i=3 puts 1 in the low nibble of byte 6, whose high nibble keeps the
        // erased fill.
        byte = position % 2 == 0 ? static_cast<unsigned char>((byte & 0x0F) | (value << 4))
                                 : static_cast<unsigned char>((byte & 0xF0) | value);
    }
}

QString decodePhoneText(QByteArrayView area)
{
    QByteArray bytes;
    bytes.reserve(area.size());
    for (const char byte : area) {
        // Zero bytes are dropped wherever they occur, not only as trailing padding.
        if (byte != '\0')
            bytes.append(byte);
    }
    return fromCp1250(bytes);
}

void encodePhoneText(const QString &text, char *area)
{
    std::memset(area, 0, kPhoneTextAreaSize);
    const QByteArray bytes = toCp1250(text.left(kPhoneTextMaxLength));
    // The copy is capped at the maximum length, so at least the area's last byte stays zero.
    std::memcpy(area, bytes.constData(), static_cast<size_t>(std::min<qsizetype>(bytes.size(), kPhoneTextMaxLength)));
}

int firstFaultyEntryByte(QByteArrayView image)
{
    const qsizetype end = std::min<qsizetype>(image.size(), kPhoneEntriesSize);
    for (qsizetype offset = 0; offset < end; ++offset) {
        const auto byte = static_cast<unsigned char>(image[offset]);
        if (byte != kEmptyEntryByte && (isFaultyNibble(byte & 0x0F) || isFaultyNibble(byte >> 4)))
            return static_cast<int>(offset);
    }
    return -1;
}

}  // namespace kavdex
