#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "link/TransferPlans.h"

namespace kavdex {
namespace {

constexpr int kQebFamily = 4;

}  // namespace

int runReadEvents(const CliOptions &options)
{
    CliBuffers buffers;
    buffers.job.qebMode = options.family == kQebFamily;
    // The event memory is as long as the byte-stream read; a framed read brings a few bytes more.
    const int size = transferPlan(LinkAction::ReadEventBuffer, buffers.job.qebMode)->byteStream.byteCount;
    buffers.job.blockSize = size;
    const int status = runCliSession(options, LinkAction::ReadEventBuffer, &buffers.job);
    if (status != kExitSuccess)
        return status;
    return writeWholeFile(options.operands.value(0), buffers.imageBytes(size)) ? kExitSuccess : kExitUsage;
}

}  // namespace kavdex
