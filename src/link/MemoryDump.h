#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kavdex {

inline constexpr int kDumpLineWidth = 16;

// The memory dump after the raw memory reads: per line the address as six hex digits and
// ':', the bytes as two hex digits and a blank each, then the bytes as characters, those
// outside 32..126 as blanks. Only whole lines are dumped.
[[nodiscard]] QStringList memoryDumpLines(QByteArrayView bytes, int width = kDumpLineWidth);

}  // namespace kavdex
