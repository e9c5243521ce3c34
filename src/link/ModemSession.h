#pragma once

#include "link/LinkOperations.h"

#include <optional>

namespace kavdex {

struct SessionContext;

// A modem session starts here, before the port is opened: a module that a previous session left
// in modem mode with its SIM ready is taken straight to the network registration and sends the
// SMS. Nothing when it does not answer so; the full session follows then.
[[nodiscard]] std::optional<OperationResult> resumeModemSession(SessionContext &context);

// After identification and leaving the loader: the checks that the module has a modem passage,
// then the whole AT dialogue that sends the job's SMS.
[[nodiscard]] OperationResult sendSmsThroughModule(SessionContext &context);

}  // namespace kavdex
