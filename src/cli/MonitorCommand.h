#pragma once

namespace kavdex {

struct CliOptions;

// Prints what the monitor window would show: live from the port, or replayed from a raw
// capture (--replay) without one.
int runMonitor(const CliOptions &options);

}  // namespace kavdex
