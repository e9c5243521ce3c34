#pragma once

#include "link/LinkAction.h"

namespace kavdex {

struct CliOptions;

// A raw memory read written as the dump text of the diagnostics page.
int runMemoryDump(const CliOptions &options, LinkAction action);

}  // namespace kavdex
