/*
 * Runs the firmware-question session without a job, so no buffers are prepared.
 */
#include "cli/IdentifyCommand.h"

#include "cli/CliSession.h"
#include "link/LinkAction.h"

namespace kavdex {

int runIdentify(const CliOptions &options)
{
    return runCliSession(options, LinkAction::AskFirmware);
}

}  // namespace kavdex
