/*
 * Reads single bytes and little-endian 16-bit words from the payload's hex text, using -1 for any
 * byte that is absent or not hex.
 */
#include "monitor/JsonPayload.h"

#include "monitor/MonitorHex.h"

namespace kavdex {

int JsonPayload::dec(int k) const
{
    if (k < 0 || 2 * static_cast<qsizetype>(k) + 2 > text_.size())
        return -1;
    return static_cast<int>(readHex(QStringView(text_).mid(2 * k, 2)).value_or(-1));
}

int JsonPayload::le16(int k) const
{
    const int low = dec(k);
    const int high = dec(k + 1);
    return low < 0 || high < 0 ? -1 : low + 256 * high;
}

}  // namespace kavdex
