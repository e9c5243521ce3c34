#pragma once

#include "link/ByteStreamProtocol.h"
#include "link/LinkOperations.h"
#include "link/TransferPlans.h"

#include <span>

namespace kavdex {

struct SessionContext;

// The byte-stream transfer, strictly one byte out and one in, after the module has left its
// loader. Reads store every answer in the buffer; writes send from it and, with verify, compare
// the echo. The buffer must hold the plan's bytes.
[[nodiscard]] OperationResult runByteStreamTransfer(SessionContext &context, const ByteStreamPlan &plan,
                                                    std::span<char> buffer, bool verify);

}  // namespace kavdex
