/*
 * Converts editor list positions and edit texts to and from the byte values stored in the
 * configuration image, and turns stored temperature tenths back into edit text.
 */
#include "config/FieldCodecs.h"

#include "config/ValueLists.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavdex {

int outputModeToByte(int itemIndex)
{
    // Item 0 becomes 255 and item 3 becomes 2; the mask keeps every result within one byte.
    return itemIndex == 0 ? 255 : (itemIndex - 1) & 0xFF;
}

int outputModeFromByte(int value)
{
    return value == 255 ? 0 : value + 1;
}

int deafTimeToByte(int input, int itemIndex)
{
    if (input == kAcInput || itemIndex <= 9)
        return itemIndex & 0xFF;
    // Item 10 is stored as 19 and item 12 as 39; deafTimeFromByte maps these back with (19 + 1) /
    // 10 + 8 = 10 and (39 + 1) / 10 + 8 = 12.
    return (itemIndex * 10 - 81) & 0xFF;
}

int deafTimeFromByte(int input, int value)
{
    if (input == kAcInput || value <= 10)
        return value;
    return (value + 1) / 10 + 8;
}

int temperatureTenths(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(value))
        return 0;
    // "-4.75" becomes -47.5 and then -48, since std::round rounds halves away from zero; "5000"
    // gives 50000, which the clamp cuts to 32767.
    const double tenths = std::round(value * 10.0);
    constexpr double lowest = std::numeric_limits<qint16>::min();
    constexpr double highest = std::numeric_limits<qint16>::max();
    return static_cast<int>(std::clamp(tenths, lowest, highest));
}

QString formatTenths(int tenths)
{
    // The sign is added on its own, so -5 prints as "-0.5"; taking the sign from magnitude / 10
    // would lose it because that is 0.
    const int magnitude = std::abs(tenths);
    return QStringLiteral("%1%2.%3")
        .arg(tenths < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10)
        .arg(magnitude % 10);
}

}  // namespace kavdex
