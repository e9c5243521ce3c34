#pragma once

#include "link/LinkOperations.h"
#include "link/TransferPlans.h"

#include <span>

namespace kavdex {

struct SessionContext;

// Consecutive refusals of one page that are still asked again.
inline constexpr int kPageRefusalLimit = 10;

// True (after logging it) when the user asked to stop the transfer; checked between pages
// and blocks, while a stop during a wait ends the wait itself.
[[nodiscard]] bool stopRequested(SessionContext &context);
// Tells the window how many of how many bytes have moved.
void reportBytes(SessionContext &context, qint64 done, qint64 total);

// The framed page transfer after a successful log-in: reads land in the buffer at the page's
// offset, writes send from it. The buffer must hold the plan's bytes.
[[nodiscard]] OperationResult runPageTransfer(SessionContext &context, const PagePlan &plan, std::span<char> buffer);

// Makes the configuration just written the module's working one.
[[nodiscard]] OperationResult activateConfiguration(SessionContext &context);

}  // namespace kavdex
