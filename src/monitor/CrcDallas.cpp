/*
 * Computes the Dallas 1-Wire CRC-8 bit by bit and builds the text of its built-in check.
 */
#include "monitor/CrcDallas.h"

namespace kavdex {

namespace {

constexpr quint8 kPolynomial = 0x8C;
constexpr int kTestVectorBytes = 9;

}  // namespace

quint8 crcDallas(QByteArrayView bytes, quint8 crc)
{
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        // Shifts right eight times, folding in the polynomial whenever the bit shifted out was
        // set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? static_cast<quint8>((crc >> 1) ^ kPolynomial) : static_cast<quint8>(crc >> 1);
    }
    return crc;
}

QString crcDallasTestText()
{
    QString text;
    quint8 crc = 0;
    for (int i = 0; i < kTestVectorBytes; ++i) {
        // Each step feeds one byte and carries the running CRC into the next.
        crc = crcDallas(QByteArrayView("\0", 1), crc);
        text += QLatin1Char(' ') + QString::number(crc);
    }
    return text;
}

}  // namespace kavdex
