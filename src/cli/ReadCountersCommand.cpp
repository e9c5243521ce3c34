#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "config/ConfigImage.h"

#include <QTextStream>

namespace kavdex {

int runReadCounters(const CliOptions &options)
{
    CliBuffers buffers;
    // The counters travel with the configuration size as their transfer length, as in the main window.
    buffers.job.blockSize = ConfigImage::kConfigSize;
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
