/*
 * Loads a configuration file for the chosen family into the buffer image and writes it to the
 * module; a file that fails to load ends with the usage code before any session starts.
 */
#include "cli/CliConfigFile.h"
#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "link/LinkActionTable.h"

namespace kavdex {

int runWriteConfig(const CliOptions &options)
{
    CliBuffers buffers;
    if (!loadConfigFile(options.operands.value(0), buffers.image, options.family))
        return kExitUsage;
    buffers.job.blockSize = transferPlan(LinkAction::WriteConfiguration, false)->byteStream.byteCount;
    return runCliSession(options, LinkAction::WriteConfiguration, &buffers.job);
}

}  // namespace kavdex
