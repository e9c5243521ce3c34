#pragma once

#include "link/LinkOperations.h"

#include <QtGlobal>

namespace kavdex {

struct SessionContext;

inline constexpr quint8 kPtl1ClearPassword = 0x04;
inline constexpr quint8 kPtl1ClearPasswordParameter = 0x01;
inline constexpr quint8 kByteStreamClearPassword = 0xCC;

// Action 5: clears the device password together with the configuration and the events.
[[nodiscard]] OperationResult clearPasswordFramed(SessionContext &context);
[[nodiscard]] OperationResult clearPasswordByteStream(SessionContext &context);

}  // namespace kavdex
