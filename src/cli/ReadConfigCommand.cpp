#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "config/BinaryConfigFile.h"
#include "link/TransferPlans.h"

namespace kavdex {

int runReadConfig(const CliOptions &options)
{
    const QString path = options.operands.value(0);
    if (!isBinaryConfigName(path))
        return cliFileError(QStringLiteral("text configuration files are not carried by this build; use a .bCFG name"));
    CliBuffers buffers;
    buffers.job.blockSize = transferPlan(LinkAction::ReadConfiguration, false)->byteStream.byteCount;
    const int status = runCliSession(options, LinkAction::ReadConfiguration, &buffers.job);
    if (status != kExitSuccess)
        return status;
    const BinaryConfigWriteResult written =
        BinaryConfigFile::write(path, QByteArrayView(buffers.image).first(binary_config::kImageSize));
    return written.ok ? kExitSuccess : cliFileError(BinaryConfigFile::writeErrorText(path));
}

}  // namespace kavdex
