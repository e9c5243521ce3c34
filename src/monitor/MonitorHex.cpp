/*
 * Reads and writes the hexadecimal numbers of the module's status lines.
 */
#include "monitor/MonitorHex.h"

namespace kavdex {

namespace {

constexpr int kMaxHexDigits = 8;

}  // namespace

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

std::optional<qint64> readHex(QStringView text)
{
    // At most 8 digits keep the value within 0..0xFFFFFFFF, so it is never negative in qint64.
    if (text.isEmpty() || text.size() > kMaxHexDigits)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

QString hexByteText(int value)
{
    // Only the low byte is shown: 0x17F gives "7F" and -1 gives "FF".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString bracketedByte(int byte)
{
    return QStringLiteral("[0x") + hexByteText(byte) + QLatin1Char(']');
}

}  // namespace kavdex
