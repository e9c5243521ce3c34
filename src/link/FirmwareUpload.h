#pragma once

#include "link/ByteStreamProtocol.h"
#include "link/LinkOperations.h"
#include "link/Ptl1Protocol.h"

#include <QtGlobal>

namespace kavdex {

struct SessionContext;

inline constexpr int kFirmwareBlockSize = 128;
inline constexpr int kFirmwareBlockCount = 240;
// The closing request always carries this token.
inline constexpr quint8 kFirmwareEndToken = 1;
// Framed uploads show progress on every 8th block.
inline constexpr int kFirmwareProgressBlocks = 8;

// Actions 1 and 2, while the module is still in its loader: load the chosen file, match its
// platform and send it, framed or as a checked byte stream.
[[nodiscard]] OperationResult uploadFirmware(SessionContext &context);

}  // namespace kavdex
