#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "config/ConfigImage.h"

namespace kavdex {

int runWriteCounters(const CliOptions &options)
{
    CliBuffers buffers;
    // The counters travel with the configuration size as their transfer length, as in the main window.
    buffers.job.blockSize = ConfigImage::kConfigSize;
    // As the counter window's edits: a value that is no number goes out as 0.
    for (int k = 0; k < kCounterCount; ++k)
        buffers.job.counters[k] = options.operands.value(k);
    return runCliSession(options, LinkAction::WriteCounters, &buffers.job);
}

}  // namespace kavdex
