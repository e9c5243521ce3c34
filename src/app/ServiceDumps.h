#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kavdex {

class ConfigImage;

// `eepAsHexButton`: "*" and then 320 lines of 16 image bytes: the decimal
// address right-aligned in four columns, the bytes in hex, the bytes as
// characters (below 14 a blank, 26 a '.').
[[nodiscard]] QStringList imageHexDump(const ConfigImage &image);

inline constexpr int kDumpLineWidth = 16;
inline constexpr const char *kDumpFileName = "Dump.txt";
// The memo shows a dump line while (k + 1) × width + 1 is below this.
inline constexpr int kDumpMemoLimit = 10000;

// The memory dump after the raw reads: `length` / `width` lines of the six-digit
// hex address and ':', the bytes in hex, the bytes as characters (outside
// 32..126 a blank). Bytes beyond `bytes` count as 0.
[[nodiscard]] QStringList memoryDumpLines(QByteArrayView bytes, int length, int width = kDumpLineWidth);
// How many of the dump's first lines the diagnostics memo shows.
[[nodiscard]] int memoDumpLineCount(int lineCount, int width = kDumpLineWidth);

// Replaces `directory`/Dump.txt with the lines (CRLF line ends) in one step. The
// memo's lines: "Dump error..." when the file could not be saved whole (an
// earlier Dump.txt then stays as it was), the directory, then the first lines
// of the dump.
[[nodiscard]] QStringList writeMemoryDump(const QString &directory, const QStringList &lines);

}  // namespace kavdex
