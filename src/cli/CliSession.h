#pragma once

#include "link/LinkAction.h"

namespace kavdex {

struct CliOptions;
struct SessionMemory;
struct TransferJob;

// Runs one session on this thread, printing its log to standard output line by line as the
// communication window shows it; returns the exit status. With a job, Ctrl+C stops its
// transfer between two pages or blocks. With memory, it receives what the session learnt about
// the module (identification, event write index).
int runCliSession(const CliOptions &options, LinkAction action, TransferJob *job = nullptr,
                  SessionMemory *memory = nullptr);

}  // namespace kavdex
