#pragma once

#include "link/ByteStreamProtocol.h"
#include "link/LinkOperations.h"
#include "link/Ptl1Protocol.h"

#include <QtGlobal>

namespace kavdex {

struct SessionContext;

// Action 5: clears the device password together with the configuration and the events.
[[nodiscard]] OperationResult clearPasswordFramed(SessionContext &context);
[[nodiscard]] OperationResult clearPasswordByteStream(SessionContext &context);

}  // namespace kavdex
