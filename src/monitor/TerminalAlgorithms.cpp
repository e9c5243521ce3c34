/*
 * Text helpers and state models behind the terminal window. The checksum and hex converters read
 * the text as Windows-1250 bytes. TerminalSearch remembers where its last hit ended in position_,
 * and TerminalLogMemo is the line model the window keeps in step with its log widget.
 */
#include "monitor/TerminalAlgorithms.h"

#include "base/Cp1250.h"
#include "monitor/MonitorHex.h"

namespace kavdex {

namespace {

// Upper-cases only ASCII a to z, one QChar for one, so indexes in the folded copy match the
// original; other letters still compare with case.
QString foldAscii(QStringView text)
{
    QString folded = text.toString();
    for (QChar &c : folded) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return folded;
}

constexpr int kMemoSpareLines = 10;

}  // namespace

QString nmeaChecksum(const QString &text)
{
    quint8 sum = 0;
    for (const char byte : toCp1250(text))
        sum ^= static_cast<quint8>(byte);
    return QLatin1Char('*') + hexByteText(sum);
}

QString textToHex(const QString &text)
{
    QString hex;
    for (const char byte : toCp1250(text))
        hex += QStringLiteral("0x") + hexByteText(static_cast<quint8>(byte)) + QLatin1Char(' ');
    return hex;
}

quint8 byteFieldValue(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = t.mid(2).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1Char('$')))
        value = t.mid(1).toLongLong(&ok, 16);
    else
        value = t.toLongLong(&ok, 10);
    // Out-of-range values keep their low byte ("300" gives 44, "-1" gives 255); an unreadable
    // field, "0x" alone included, gives 0.
    return ok ? static_cast<quint8>(value & 0xFF) : 0;
}

QString byteSentText(quint8 byte)
{
    return QStringLiteral("Byte sent: 0x") + hexByteText(byte);
}

// On "ok OK" with "ok" it hits {0,2}, then {3,2}, then misses and sets position_ back to 0.
std::optional<TerminalSearch::Hit> TerminalSearch::find(const QString &memoText, const QString &needle)
{
    if (needle.isEmpty())
        return std::nullopt;
    const qsizetype from = qMin(position_, memoText.size());
    const qsizetype at = foldAscii(QStringView(memoText).mid(from)).indexOf(foldAscii(needle));
    if (at < 0) {
        position_ = 0;
        return std::nullopt;
    }
    const Hit hit{from + at, needle.size()};
    position_ = hit.start + hit.length;
    return hit;
}

bool TerminalLogMemo::add(const QString &line)
{
    lines_ += line;
    // The line that crosses kLimit is lost with the rest.
    if (lines_.size() > kLimit) {
        lines_.clear();
        return false;
    }
    return true;
}

int TerminalLogMemo::trimTo(int maxLines)
{
    // A negative maxLines counts as 0; 120 lines trimmed to 40 drop 80.
    const int drop = qMax(0, static_cast<int>(lines_.size()) - qMax(0, maxLines));
    lines_.remove(0, drop);
    return drop;
}

int logMemoKeepLines(int heightPixels, int fontPoints)
{
    // Height 600 at 10 points gives 600/20+10 = 40; a point size of 0 or less divides by 1.
    return heightPixels / qMax(1, fontPoints * 2) + kMemoSpareLines;
}

}  // namespace kavdex
