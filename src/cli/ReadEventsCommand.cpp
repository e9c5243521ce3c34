/*
 * Reads the module's event buffer and writes it as a history text file named by the first operand.
 * The family option sets the QEB mode, which picks both the transfer plan and the history layout.
 * The session also fills a SessionMemory, whose event write index and device are needed with the
 * raw bytes to build the event read. The file is stamped with the current time.
 */
#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "config/EditorFamily.h"
#include "link/CommSession.h"
#include "link/LinkActionTable.h"
#include "monitor/HistoryExport.h"

#include <QDateTime>

namespace kavdex {

int runReadEvents(const CliOptions &options)
{
    CliBuffers buffers;
    buffers.job.qebMode = isQebFamily(editorFamilyFromInt(options.family));
    // The event memory is as long as the byte-stream read; a framed read brings a few bytes more.
    const int size = transferPlan(LinkAction::ReadEventBuffer, buffers.job.qebMode)->byteStream.byteCount;
    buffers.job.blockSize = size;
    SessionMemory memory;
    const int status = runCliSession(options, LinkAction::ReadEventBuffer, &buffers.job, &memory);
    if (status != kExitSuccess)
        return status;
    // The image is taken at the byte-stream length computed above, not at the longer framed
    // length.
    const EventBufferRead read = deviceEventBufferRead(buffers.imageBytes(size), memory.eventWriteIndex, memory.device);
    const QByteArray text =
        historyFileOfRead(historyLayoutFor(buffers.job.qebMode), read, QDateTime::currentDateTime());
    return writeWholeFile(options.operands.value(0), text) ? kExitSuccess : kExitUsage;
}

}  // namespace kavdex
