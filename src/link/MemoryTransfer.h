#pragma once

#include "link/LinkOperations.h"

namespace kavdex {

struct SessionContext;

// The memory transfers of the session's operation step: configuration write (3) and read (4),
// event buffer (6), phone base read (9) and write (10), internal (12) and external (13) memory.
[[nodiscard]] OperationResult framedMemoryTransfer(SessionContext &context);
[[nodiscard]] OperationResult byteStreamMemoryTransfer(SessionContext &context);

}  // namespace kavdex
