#pragma once

#include <QByteArrayView>
#include <QString>

namespace kavdex {

// The 1-Wire CRC-8 of Dallas/Maxim parts (reflected polynomial 0x8C), continued from crc.
[[nodiscard]] quint8 crcDallas(QByteArrayView bytes, quint8 crc = 0);

// The check run behind the monitor's hidden test button: the running CRC over nine zero
// bytes, each value preceded by a space.
[[nodiscard]] QString crcDallasTestText();

}  // namespace kavdex
