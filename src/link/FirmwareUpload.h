#pragma once

#include "link/LinkOperations.h"

#include <QtGlobal>

namespace kavdex {

struct SessionContext;

inline constexpr quint8 kPtl1FirmwareEnter = 0x81;
inline constexpr quint8 kPtl1FirmwareBlock = 0x80;
inline constexpr quint8 kPtl1FirmwareEnd = 0x82;
inline constexpr quint8 kPtl1FirmwareParameter = 0x01;
inline constexpr int kFirmwareBlockSize = 128;
inline constexpr int kFirmwareBlockCount = 240;
// The closing request always carries this token.
inline constexpr quint8 kFirmwareEndToken = 1;
// Framed uploads show progress on every 8th block.
inline constexpr int kFirmwareProgressBlocks = 8;
// The byte-stream loader's upload command and end mark.
inline constexpr char kFirmwareStreamStart = 'B';
inline constexpr char kFirmwareStreamEnd[] = "EE";

// Actions 1 and 2, while the module is still in its loader: load the chosen file, match its
// platform and send it, framed or as a checked byte stream.
[[nodiscard]] OperationResult uploadFirmware(SessionContext &context);

}  // namespace kavdex
