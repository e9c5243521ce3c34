#pragma once

#include "link/LinkAction.h"

namespace kavdex {

struct CliOptions;
struct TransferJob;

// Runs one session on this thread, printing its log to standard output line by line as the
// communication window shows it; returns the exit status. With a job, Ctrl+C stops its
// transfer between two pages or blocks.
int runCliSession(const CliOptions &options, LinkAction action, TransferJob *job = nullptr);

}  // namespace kavdex
