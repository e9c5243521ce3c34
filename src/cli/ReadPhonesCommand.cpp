/*
 * Reads the module's phone base and hands it to writePhoneFile, which picks the file format from
 * the operand's extension.
 */
#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/PhoneFiles.h"
#include "cli/TransferCommands.h"
#include "link/LinkActionTable.h"

namespace kavdex {

int runReadPhones(const CliOptions &options)
{
    CliBuffers buffers;
    const int size = transferPlan(LinkAction::ReadPhoneBase, false)->byteStream.byteCount;
    buffers.job.blockSize = size;
    const int status = runCliSession(options, LinkAction::ReadPhoneBase, &buffers.job);
    if (status != kExitSuccess)
        return status;
    // Only the first size bytes of the phone buffer, the byte-stream length of the plan, are
    // written, so the buffer must hold at least that many.
    return writePhoneFile(options.operands.value(0), QByteArrayView(buffers.phones).first(size)) ? kExitSuccess
                                                                                                 : kExitUsage;
}

}  // namespace kavdex
