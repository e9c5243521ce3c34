#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "config/BinaryConfigFile.h"
#include "link/TransferPlans.h"

namespace kavdex {

int runWriteConfig(const CliOptions &options)
{
    const QString path = options.operands.value(0);
    if (!isBinaryConfigName(path))
        return cliFileError(QStringLiteral("text configuration files are not carried by this build; use a .bCFG name"));
    const BinaryConfigReadResult file = BinaryConfigFile::read(path);
    // A file that failed its sum is not sent to a module.
    if (!file.loaded()) {
        for (const FileNotice &notice : file.notices)
            cliFileError(notice.text);
        return cliFileError(QStringLiteral("%1 is not a usable configuration file").arg(path));
    }
    CliBuffers buffers;
    buffers.image.replace(0, std::min<qsizetype>(file.imageBytes.size(), binary_config::kImageSize),
                          file.imageBytes.left(binary_config::kImageSize));
    buffers.job.blockSize = transferPlan(LinkAction::WriteConfiguration, false)->byteStream.byteCount;
    return runCliSession(options, LinkAction::WriteConfiguration, &buffers.job);
}

}  // namespace kavdex
