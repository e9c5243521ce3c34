/*
 * Runs the memory-moving actions in either protocol. prepare picks the plan from the action table
 * by the job's QEB mode, and the buffer (phone base or image) that the plan names. Each variant
 * hands that plan and buffer to the page or byte-stream transfer. After a success, the
 * configuration's programming date and file name may be logged, as the row's configTexts decides.
 * The framed variant also activates a written configuration when the row asks for it.
 */
#include "link/MemoryTransfer.h"

#include "base/Cp1250.h"
#include "link/ByteStreamTransfer.h"
#include "link/LinkActionTable.h"
#include "link/PageTransfer.h"
#include "link/SessionContext.h"
#include "link/SessionView.h"
#include "link/TransferJob.h"

namespace kavdex {
namespace {

bool logsConfigurationTexts(LinkAction action, bool byteStream)
{
    const ConfigTextsShown shown = linkActionRow(action).configTexts;
    // AfterRead logs after either variant; AfterByteStreamRead logs only when the caller is the
    // byte-stream transfer.
    return shown == ConfigTextsShown::AfterRead || (byteStream && shown == ConfigTextsShown::AfterByteStreamRead);
}

// The programming date and the configuration file name, bytes as they are, zeros included.
void logConfigurationTexts(SessionContext &context, std::span<const char> image)
{
    // A field reaching past the image's end gives an empty text, so a short image logs the label
    // alone instead of reading beyond the buffer.
    const auto field = [&image](int offset, int width) {
        if (image.size() < static_cast<size_t>(offset + width))
            return QString();
        return fromCp1250(QByteArrayView(image.data() + offset, width));
    };
    context.info(QStringLiteral("INFO"), QStringLiteral("Data programowania urządzenia: ")
                                             + field(kProgrammingDateOffset, kProgrammingDateWidth));
    context.info(QStringLiteral("INFO"),
                 QStringLiteral("Nazwa pliku konfiguracji: ") + field(kConfigFileNameOffset, kConfigFileNameWidth));
}

struct Prepared {
    TransferPlan plan;
    std::span<char> buffer;
};

std::optional<Prepared> prepare(SessionContext &context)
{
    // A missing job counts as non-QEB here, and the check below then fails the action with "Brak
    // danych do transmisji".
    const std::optional<TransferPlan> plan =
        transferPlan(context.action, context.job != nullptr && context.job->qebMode);
    if (!plan || context.job == nullptr) {
        context.error(QStringLiteral("Brak danych do transmisji"));
        return std::nullopt;
    }
    TransferJob &job = *context.job;
    // The span views the job's own buffer, so the transfer reads from it or fills it in place.
    return Prepared{*plan, plan->buffer == TransferBuffer::PhoneBase ? job.phoneBase : job.image};
}

}  // namespace

OperationResult framedMemoryTransfer(SessionContext &context)
{
    const std::optional<Prepared> prepared = prepare(context);
    if (!prepared)
        return OperationResult::Failed;
    const PagePlan &plan = prepared->plan.framed;
    OperationResult result = runPageTransfer(context, plan, prepared->buffer);
    if (result != OperationResult::Done)
        return result;
    if (logsConfigurationTexts(context.action, false))
        logConfigurationTexts(context, prepared->buffer);
    // Activation follows only a page transfer that reported Done; on success the bar is set full,
    // as activation moves no pages.
    if (linkActionRow(context.action).activatesAfterWrite) {
        result = activateConfiguration(context);
        if (result == OperationResult::Done)
            context.view.setProgress(plan.pageCount(), plan.pageCount());
    }
    return result;
}

OperationResult byteStreamMemoryTransfer(SessionContext &context)
{
    const std::optional<Prepared> prepared = prepare(context);
    if (!prepared)
        return OperationResult::Failed;
    ByteStreamPlan plan = prepared->plan.byteStream;
    // The starting window decides how many bytes move.
    if (context.job->blockSize > 0)
        plan.byteCount = context.job->blockSize;
    // The verify choice comes from the job; a Failed or Retry from the transfer is passed up
    // unchanged.
    const OperationResult result = runByteStreamTransfer(context, plan, prepared->buffer, context.job->verify);
    if (result == OperationResult::Done && logsConfigurationTexts(context.action, true))
        logConfigurationTexts(context, prepared->buffer);
    return result;
}

}  // namespace kavdex
