/*
 * Formats the configuration image and raw memory as hex dump lines, and writes memory dumps to
 * Dump.txt through saveFileAtomically while returning the lines for the memo.
 */
#include "app/ServiceDumps.h"

#include "base/AtomicSave.h"
#include "base/Cp1250.h"
#include "config/ConfigImage.h"

#include <QDir>

namespace kavdex {

namespace {

constexpr int kHexDumpWidth = 16;

QString hexByte(quint8 value)
{
    // Two uppercase hex digits and a space, e.g. 10 gives "0A ".
    return QStringLiteral("%1 ").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QStringList imageHexDump(const ConfigImage &image)
{
    QStringList lines{QStringLiteral("*")};
    for (int address = 0; address < ConfigImage::kConfigSize; address += kHexDumpWidth) {
        // The address is decimal, padded with spaces to four columns, e.g. 16 gives "  16 ".
        QString line = QStringLiteral("%1 ").arg(address, 4);
        QByteArray shown;
        for (int i = 0; i < kHexDumpWidth; ++i) {
            const quint8 value = image.byte(address + i);
            line += hexByte(value);
            shown.append(value < 14 ? ' ' : value == 26 ? '.' : static_cast<char>(value));
        }
        // The character column of each line is converted from code page 1250 as a whole.
        lines.append(line + fromCp1250(shown));
    }
    return lines;
}

QStringList memoryDumpLines(QByteArrayView bytes, int length, int width)
{
    QStringList lines;
    if (width <= 0)
        return lines;
    // Integer division drops a partial last line: length 20 with width 16 gives one line, covering
    // bytes 0..15.
    for (int k = 0; k < length / width; ++k) {
        QString line = QStringLiteral("%1:").arg(k * width, 6, 16, QLatin1Char('0')).toUpper();
        QString shown;
        for (int i = 0; i < width; ++i) {
            const qsizetype at = static_cast<qsizetype>(k) * width + i;
            const auto value = static_cast<quint8>(at < bytes.size() ? bytes[at] : 0);
            line += hexByte(value);
            shown += value >= 32 && value <= 126 ? QChar(value) : QChar(u' ');
        }
        lines.append(line + shown);
    }
    return lines;
}

int memoDumpLineCount(int lineCount, int width)
{
    int shown = 0;
    // At width 16 the count stops at 624, since 624 × 16 + 1 = 9985 is below 10000 and 625 × 16 +
    // 1 is not; it never exceeds lineCount.
    while (shown < lineCount && (shown + 1) * width + 1 < kDumpMemoLimit)
        ++shown;
    return shown;
}

QStringList writeMemoryDump(const QString &directory, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    QStringList memo;
    if (!saveFileAtomically(QDir(directory).filePath(QLatin1String(kDumpFileName)), bytes).ok())
        memo.append(QStringLiteral("Dump error..."));
    memo.append(QDir::toNativeSeparators(directory));
    // first() needs a count no larger than the list, which memoDumpLineCount ensures.
    memo.append(lines.first(memoDumpLineCount(static_cast<int>(lines.size()))));
    return memo;
}

}  // namespace kavdex
