/*
 * Reads the module's counters and prints them to standard output, a blank line first and then one
 * value per line; nothing is printed when the session fails.
 */
#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "link/LinkActionTable.h"

#include <QTextStream>

namespace kavdex {

int runReadCounters(const CliOptions &options)
{
    CliBuffers buffers;
    // The block size comes straight from the action table rather than from a transfer plan.
    buffers.job.blockSize = linkActionBlockSize(LinkAction::ReadCounters, false);
    const int status = runCliSession(options, LinkAction::ReadCounters, &buffers.job);
    if (status != kExitSuccess)
        return status;
    QTextStream out(stdout);
    out << '\n';
    for (const QString &value : buffers.job.counters)
        out << value << '\n';
    return kExitSuccess;
}

}  // namespace kavdex
