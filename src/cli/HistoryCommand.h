#pragma once

namespace kavdex {

struct CliOptions;

// "history FILE.bCFG OUTPUT": the history text file from a combined binary configuration file,
// without a module.
int runHistory(const CliOptions &options);

}  // namespace kavdex
