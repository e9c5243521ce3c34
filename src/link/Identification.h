#pragma once

#include "link/DeviceInfo.h"
#include "link/Ptl1Protocol.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace kavdex {

// Each letter-hex field of the semicolon list has room for this many bytes.
inline constexpr int kListFieldCapacity = 50;
// Offsets in the decoded fields of the semicolon list: field 1 holds the serial number and the
// production date, field 2 the firmware version, field 3 the flags.
inline constexpr int kListDateOffset = 4;
inline constexpr int kListFirmwareBuildOffset = 4;
inline constexpr int kListConfigurationFlagOffset = 16;
inline constexpr int kListFirmwareFlagOffset = 17;
inline constexpr int kListPasswordFlagOffset = 21;

// The record of a decoded command-2 answer (offsets in the whole frame, checksum last);
// nothing when the frame is too short to hold it.
[[nodiscard]] std::optional<DeviceInfo> decodeFramedRecord(const QByteArray &decodedFrame);

enum class ListOutcome {
    Decoded,         // fields taken apart; with fewer than four fields everything stays unknown
    FieldTooLong,    // a semicolon field decodes to more than kListFieldCapacity bytes
    BadLoaderDigit,  // a slash list whose field 1 does not start with a hexadecimal digit
};

struct ListIdentification {
    ListOutcome outcome = ListOutcome::Decoded;
    DeviceInfo info;
};

[[nodiscard]] ListIdentification decodeSemicolonList(QByteArrayView text);
// The module is treated as a semicolon-list module afterwards: loaderProtocol is 'Z'.
[[nodiscard]] ListIdentification decodeSlashList(QByteArrayView text);

}  // namespace kavdex
