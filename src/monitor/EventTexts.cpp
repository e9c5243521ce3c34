/*
 * Turns the fields of the module's event records into the texts of the history grid and the saved
 * file. EventText picks the event column from the code byte at index 12: a name from EventNames
 * for codes below kEventNameCount, a 4/2 text for 0xFE, and a Contact ID text for 0xFF. The other
 * functions each format one field: dates with range checks and added seconds, voltages in tenths,
 * phone report bits, input bits and the firmware version. Every record reader goes through
 * recordByte, so a record shorter than 40 bytes reads its missing bytes as 0xFF instead of running
 * past its end.
 */
#include "monitor/EventTexts.h"

#include "link/DeviceInfo.h"
#include "monitor/EventNames.h"

#include <QDate>

namespace kavdex {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// A record cut short reads as erased memory beyond its end.
int recordByte(QByteArrayView record, qsizetype index)
{
    return index < record.size() ? static_cast<quint8>(record[index]) : 0xFF;
}

QString hexByte(int value)
{
    // Two uppercase hex digits with a leading zero (10 gives "0A"); the width is a minimum, so a
    // value above 0xFF gives more digits.
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// Contact ID digits are BCD nibbles written as the character 0x30 + nibble, so that
// nibbles 10..15 come out as ':' .. '?'.
QChar bcdChar(int nibble)
{
    // Only the low nibble is used, so a caller may pass a whole byte and get its low digit.
    return QChar(0x30 + (nibble & 0x0F));
}

QString bcdPair(int value)
{
    // High nibble first, then low: 0x12 gives "12" and 0x3A gives "3:".
    return QString(bcdChar(value >> 4)) + bcdChar(value);
}

QString fourTwoText(QByteArrayView r)
{
    // Bytes 14, 13, 18 and 19 in that order; with 0x41, 0x07, 0x12 and 0x34 the text is "4/2
    // Kod:41 [07/1234]".
    return QStringLiteral("4/2 Kod:") + hexByte(recordByte(r, 14)) + QStringLiteral(" [") + hexByte(recordByte(r, 13))
           + QStringLiteral("/") + hexByte(recordByte(r, 18)) + hexByte(recordByte(r, 19)) + QStringLiteral("]");
}

QString contactIdText(QByteArrayView r)
{
    // The high nibble of byte 13 is the qualifier digit, and the low nibble is the first of three
    // event digits; byte 14 supplies the other two.
    const int qualifierAndEvent = recordByte(r, 13);
    // The order of the digits is byte 15, the qualifier, the three event digits, byte 16, then
    // bytes 17 and 18.
    return QStringLiteral("CID:MT") + bcdPair(recordByte(r, 15)) + QStringLiteral("Q") + bcdChar(qualifierAndEvent >> 4)
           + QStringLiteral("M") + bcdChar(qualifierAndEvent) + bcdPair(recordByte(r, 14)) + QStringLiteral("G")
           + bcdPair(recordByte(r, 16)) + QStringLiteral("Z") + bcdPair(recordByte(r, 17)) + bcdPair(recordByte(r, 18));
}

}  // namespace

QString ZeroPad(int value, int width)
{
    // A negative number is returned unpadded, because rightJustified would put the zeros before
    // the minus sign ("0-5").
    if (value < 0)
        return QString::number(value);
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString FormatEventDate(int year, int month, int day, int hour, int minute, int second, int extraSeconds)
{
    // Years 0..98 stand for 2000..2098; anything outside these ranges gives the fixed epoch text.
    if (year < 0 || year >= 99 || month <= 0 || month >= 13 || day <= 0 || day >= 32 || hour < 0 || hour >= 24
        || minute < 0 || minute >= 60 || second < 0 || second >= 60)
        return QString::fromLatin1(kEventEpochText);

    const QDate date(2000 + year, month, day);
    const auto fieldsText = [&] {
        return QStringLiteral("20") + ZeroPad(year, 2) + QLatin1Char('-') + ZeroPad(month, 2) + QLatin1Char('-')
               + ZeroPad(day, 2) + QLatin1Char(' ') + ZeroPad(hour, 2) + QLatin1Char(':') + ZeroPad(minute, 2)
               + QLatin1Char(':') + ZeroPad(second, 2);
    };
    if (!date.isValid())
        return fieldsText() + QLatin1Char('?');

    // Plain calendar arithmetic: the module's clock knows no time zones or DST.
    const int total = hour * 3600 + minute * 60 + second + qBound(0, extraSeconds, 255);
    const QDate shown = date.addDays(total / kSecondsPerDay);
    const int rest = total % kSecondsPerDay;
    return shown.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + ZeroPad(rest / 3600, 2) + QLatin1Char(':')
           + ZeroPad(rest / 60 % 60, 2) + QLatin1Char(':') + ZeroPad(rest % 60, 2);
}

QString FormatRecordDate(const QString &hexRecord)
{
    // Six hex pairs (year to second) need 12 characters; a shorter text gives the empty text.
    if (hexRecord.size() < 12)
        return {};
    const auto pair = [&](int k) { return hexRecord.mid(2 * k, 2); };
    return QStringLiteral("20") + pair(0) + QLatin1Char('-') + pair(1) + QLatin1Char('-') + pair(2) + QLatin1Char(' ')
           + pair(3) + QLatin1Char(':') + pair(4) + QLatin1Char(':') + pair(5);
}

QString FormatTenths(int tenths)
{
    // Widened to 64 bits so that the absolute value of the smallest int does not overflow.
    QString digits = QString::number(qAbs(static_cast<qint64>(tenths)));
    // Padding to two digits puts a "0" before the point: 5 gives "0.5V" and -7 gives "-0.7V".
    if (digits.size() == 1)
        digits.prepend(QLatin1Char('0'));
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    return sign + digits.left(digits.size() - 1) + QLatin1Char('.') + digits.back() + QLatin1Char('V');
}

QString FormatReportStatus(int status)
{
    QString text;
    // Bit 0x02 alone means the call is OK, and 0x02 with 0x20 means it is in error; 0x20 alone or
    // neither bit adds nothing. The SMS bits 0x01 and 0x10 work the same way, so 0x23 gives "C:ER
    // S:OK".
    if ((status & 0x22) == 0x02)
        text = QStringLiteral("C:OK ");
    else if ((status & 0x22) == 0x22)
        text = QStringLiteral("C:ER ");
    if ((status & 0x11) == 0x01)
        text += QStringLiteral("S:OK");
    else if ((status & 0x11) == 0x11)
        text += QStringLiteral("S:ER");
    return text;
}

std::optional<QString> EventText(QByteArrayView record40)
{
    const int code = recordByte(record40, 12);
    if (code < kEventNameCount)
        return EventNames()[static_cast<size_t>(code)];
    if (code == 0xFE)
        return fourTwoText(record40);
    if (code == 0xFF)
        return contactIdText(record40);
    return std::nullopt;
}

QString InputStatesText(int highByte, int lowByte)
{
    // High byte first, so bit 0 of the low byte is input 1. Only 15 bits are shown, and the top
    // bit of the high byte never appears.
    int w = ((highByte & 0xFF) << 8) | (lowByte & 0xFF);
    QString text;
    text.reserve(16);
    for (int k = 1; k <= 15; ++k) {
        // A set bit shows "0". Low byte 0x01 with high byte 0x00 gives "0111 11111111111".
        text += (w & 1) ? QLatin1Char('0') : QLatin1Char('1');
        if (k == 4)
            text += QLatin1Char(' ');
        w >>= 1;
    }
    return text;
}

QString FirmwareVersionText(int major, int minor, int build)
{
    return versionText({major, minor, build});
}

}  // namespace kavdex
