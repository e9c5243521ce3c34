/*
 * Formats a byte buffer as a hex-and-text dump, one line per whole width of bytes.
 */
#include "link/MemoryDump.h"

namespace kavdex {

QStringList memoryDumpLines(QByteArrayView bytes, int width)
{
    QStringList lines;
    // A zero or negative width would make the division below meaningless, so it gives no lines.
    if (width <= 0)
        return lines;
    // Integer division drops a trailing partial line: 35 bytes at width 16 give two lines, with
    // addresses 000000 and 000010.
    const qsizetype count = bytes.size() / width;
    lines.reserve(count);
    static const char kHex[] = "0123456789ABCDEF";
    for (qsizetype k = 0; k < count; ++k) {
        QString line = QStringLiteral("%1:").arg(k * width, 6, 16, QLatin1Char('0')).toUpper();
        QString text;
        for (int i = 0; i < width; ++i) {
            const auto byte = static_cast<quint8>(bytes[k * width + i]);
            line += QLatin1Char(kHex[byte >> 4]);
            line += QLatin1Char(kHex[byte & 0x0F]);
            line += QLatin1Char(' ');
            text += byte >= 32 && byte <= 126 ? QLatin1Char(static_cast<char>(byte)) : QLatin1Char(' ');
        }
        lines << line + text;
    }
    return lines;
}

}  // namespace kavdex
