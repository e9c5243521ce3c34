#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace kavdex {

// 8-bit checksum of a PTL1 frame: reflected polynomial 0x4D (0xB2), preset 0xFF, no final XOR.
[[nodiscard]] quint8 Ptl1Crc(QByteArrayView bytes);

}  // namespace kavdex
