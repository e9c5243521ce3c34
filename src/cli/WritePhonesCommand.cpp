#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "link/LinkActionTable.h"

namespace kavdex {

int runWritePhones(const CliOptions &options)
{
    const QString path = options.operands.value(0);
    const std::optional<QByteArray> file = readWholeFile(path);
    if (!file)
        return kExitUsage;
    const int size = transferPlan(LinkAction::WritePhoneBase, false)->byteStream.byteCount;
    if (file->size() != size)
        return cliFileError(QStringLiteral("%1 holds %2 bytes; a phone base has %3").arg(path).arg(file->size()).arg(size));
    CliBuffers buffers;
    buffers.phones.replace(0, size, *file);
    buffers.job.blockSize = size;
    return runCliSession(options, LinkAction::WritePhoneBase, &buffers.job);
}

}  // namespace kavdex
