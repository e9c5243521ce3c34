#pragma once

#include "link/LinkAction.h"

namespace kavdex {

struct CliOptions;

// Runs one session on this thread, printing its log to standard output line by line as the
// communication window shows it; returns the exit status.
int runCliSession(const CliOptions &options, LinkAction action);

}  // namespace kavdex
