#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/PhoneFiles.h"
#include "cli/TransferCommands.h"
#include "link/TransferPlans.h"

namespace kavdex {

int runWritePhones(const CliOptions &options)
{
    // Every row is checked before a session starts: a refused base never reaches the module.
    const std::optional<QByteArray> image = phoneImageFromFile(options.operands.value(0));
    if (!image)
        return kExitUsage;
    const int size = transferPlan(LinkAction::WritePhoneBase, false)->byteStream.byteCount;
    CliBuffers buffers;
    buffers.phones.replace(0, size, image->first(size));
    buffers.job.blockSize = size;
    return runCliSession(options, LinkAction::WritePhoneBase, &buffers.job);
}

}  // namespace kavdex
