/*
 * Dumps the module's internal or external memory to a text file. Both commands go through
 * runMemoryDump, which reads with the action's unframed plan, formats the bytes with
 * memoryDumpLines and writes the lines joined by newlines, with a final newline, in Latin-1.
 */
#include "cli/ReadMemoryCommands.h"

#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "link/MemoryDump.h"
#include "link/LinkActionTable.h"

namespace kavdex {

int runMemoryDump(const CliOptions &options, LinkAction action)
{
    const TransferPlan plan = *transferPlan(action, false);
    CliBuffers buffers;
    // The block size takes the byte-stream count of the plan.
    buffers.job.blockSize = plan.byteStream.byteCount;
    const int status = runCliSession(options, action, &buffers.job);
    if (status != kExitSuccess)
        return status;
    // The dump itself takes the plan's framed byte count, which can differ from the block size set
    // above.
    const QStringList lines = memoryDumpLines(buffers.imageBytes(plan.framed.byteCount()));
    const QByteArray text = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1();
    return writeWholeFile(options.operands.value(0), text) ? kExitSuccess : kExitUsage;
}

int runReadIntMemory(const CliOptions &options)
{
    return runMemoryDump(options, LinkAction::ReadInternalMemory);
}

int runReadExtMemory(const CliOptions &options)
{
    return runMemoryDump(options, LinkAction::ReadExternalMemory);
}

}  // namespace kavdex
