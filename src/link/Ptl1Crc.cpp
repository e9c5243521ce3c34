/*
 * Computes the PTL1 checksum bit by bit, least significant bit first, from preset 0xFF with no
 * final XOR.
 */
#include "link/Ptl1Crc.h"

namespace kavdex {

quint8 Ptl1Crc(QByteArrayView bytes)
{
    quint8 crc = 0xFF;
    for (char c : bytes) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint8>((crc >> 1) ^ 0xB2) : static_cast<quint8>(crc >> 1);
    }
    return crc;
}

}  // namespace kavdex
