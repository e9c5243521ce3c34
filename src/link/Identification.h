#pragma once

#include "link/DeviceInfo.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace kavdex {

// Loader dialects, told apart by the second character of the identification text.
inline constexpr char kLoaderFramed = '1';
inline constexpr char kLoaderSemicolonList = 'Z';
inline constexpr char kLoaderSlashList = '/';

// Each letter-hex field of the semicolon list has room for this many bytes.
inline constexpr int kListFieldCapacity = 50;

// The record of a decoded command-2 answer (offsets in the whole frame, checksum last);
// nothing when the frame is too short to hold it.
[[nodiscard]] std::optional<DeviceInfo> decodeFramedRecord(const QByteArray &decodedFrame);

enum class ListOutcome {
    Decoded,        // fields taken apart; with fewer than four fields everything stays unknown
    FieldTooLong,   // a semicolon field decodes to more than kListFieldCapacity bytes
    BadLoaderDigit, // a slash list whose field 1 does not start with a hexadecimal digit
};

struct ListIdentification {
    ListOutcome outcome = ListOutcome::Decoded;
    DeviceInfo info;
};

[[nodiscard]] ListIdentification decodeSemicolonList(QByteArrayView text);
// The module is treated as a semicolon-list module afterwards: loaderProtocol is 'Z'.
[[nodiscard]] ListIdentification decodeSlashList(QByteArrayView text);

}  // namespace kavdex
