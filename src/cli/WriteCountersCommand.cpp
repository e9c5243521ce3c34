#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "link/LinkActionTable.h"

namespace kavdex {

int runWriteCounters(const CliOptions &options)
{
    CliBuffers buffers;
    buffers.job.blockSize = linkActionBlockSize(LinkAction::WriteCounters, false);
    // As the counter window's edits: a value that is no number goes out as 0.
    for (int k = 0; k < kCounterCount; ++k)
        buffers.job.counters[k] = options.operands.value(k);
    return runCliSession(options, LinkAction::WriteCounters, &buffers.job);
}

}  // namespace kavdex
