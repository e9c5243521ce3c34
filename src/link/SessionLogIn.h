#pragma once

#include "link/LinkOperations.h"

namespace kavdex {

struct SessionContext;

// Framed log-in with the device password, before a framed operation. A wrong password lets the
// actions whose row says so go on.
[[nodiscard]] OperationResult logIn(SessionContext &context);

}  // namespace kavdex
