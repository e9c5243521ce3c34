#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"

namespace kavdex {
namespace {

constexpr int kCounterBlockSize = 5120;

}  // namespace

int runWriteCounters(const CliOptions &options)
{
    CliBuffers buffers;
    buffers.job.blockSize = kCounterBlockSize;
    // As the counter window's edits: a value that is no number goes out as 0.
    for (int k = 0; k < kCounterCount; ++k)
        buffers.job.counters[k] = options.operands.value(k);
    return runCliSession(options, LinkAction::WriteCounters, &buffers.job);
}

}  // namespace kavdex
