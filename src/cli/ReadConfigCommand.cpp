/*
 * Reads the module's configuration into a buffer and saves it as the configuration file named by
 * the first operand, with the chosen family and the program banner; a failed session returns its
 * own code and writes nothing.
 */
#include "base/ProgramBanner.h"
#include "cli/CliConfigFile.h"
#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "link/LinkActionTable.h"

namespace kavdex {

int runReadConfig(const CliOptions &options)
{
    CliBuffers buffers;
    buffers.job.blockSize = transferPlan(LinkAction::ReadConfiguration, false)->byteStream.byteCount;
    const int status = runCliSession(options, LinkAction::ReadConfiguration, &buffers.job);
    if (status != kExitSuccess)
        return status;
    // A save that fails gives the usage code, not the session's.
    return saveConfigFile(options.operands.value(0), buffers.image, options.family, banner()) ? kExitSuccess
                                                                                              : kExitUsage;
}

}  // namespace kavdex
