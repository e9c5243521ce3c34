/*
 * Runs the clear-password action only when --yes confirms it; without it, the warning is printed
 * and the usage status returned before any port is opened.
 */
#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"

namespace kavdex {

int runClearPassword(const CliOptions &options)
{
    if (!options.yes)
        return cliFileError(QStringLiteral("Ta opcja skasuje także konfigurację oraz bufor zdarzeń urządzenia - "
                                           "potwierdź opcją --yes"));
    CliBuffers buffers;
    return runCliSession(options, LinkAction::ClearPassword, &buffers.job);
}

}  // namespace kavdex
