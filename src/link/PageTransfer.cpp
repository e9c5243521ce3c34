/*
 * Runs the framed page-by-page read or write of a transfer plan, plus the activation request sent
 * after a configuration write. Each page goes out as one request with a rising token. exchange
 * purges the line, sends and waits for a frame end, and the session's decoder must then accept the
 * answer for that token. Progress goes to the session view and, through reportBytes, to the job;
 * the job's stop flag is checked before each page. tokenCounter is shared session state:
 * runPageTransfer resets it, and activateConfiguration continues from it.
 */
#include "link/PageTransfer.h"

#include "link/LinkPrimitives.h"
#include "link/Ptl1Reports.h"
#include "link/SessionContext.h"
#include "link/SessionView.h"
#include "link/TransferJob.h"

namespace kavdex {
namespace {

// One request and its answer; false when no answer ended within the limit.
bool exchange(SessionContext &context, const QByteArray &frameWithoutCrc)
{
    LinkPrimitives &link = context.link;
    // Old bytes are dropped before the request goes out, and the receive buffer is emptied before
    // waiting, so the frame end found belongs to this exchange.
    link.purge();
    context.sendRequest(frameWithoutCrc);
    link.clearReceived();
    if (!link.waitFor(kFrameEnd, kDefaultWaitTicks))
        return false;
    context.decodeReceived();
    return true;
}

void writeFrameReport(SessionContext &context, const QString &message)
{
    for (const QString &line : ptl1FrameReport(message, context.decoder.state(), context.errorContext()))
        context.log.addLine(line);
}

}  // namespace

bool stopRequested(SessionContext &context)
{
    // Without a job there is nothing to stop, so a context without one runs to the end.
    if (context.job == nullptr || !context.job->stopRequested.load())
        return false;
    context.stoppedByUser();
    return true;
}

void reportBytes(SessionContext &context, qint64 done, qint64 total)
{
    if (context.job == nullptr)
        return;
    context.job->bytesTotal = total;
    context.job->bytesDone = done;
}

OperationResult runPageTransfer(SessionContext &context, const PagePlan &plan, std::span<char> buffer)
{
    // Reads fill and writes send plan.byteCount() bytes of the buffer, so a shorter buffer is
    // refused before anything is sent.
    if (buffer.size() < static_cast<size_t>(plan.byteCount())) {
        context.error(QStringLiteral("Bufor za mały na %1 bajtów").arg(plan.byteCount()));
        return OperationResult::Failed;
    }
    context.tokenCounter = 0;
    context.info(QStringLiteral("Rozmiar"), QString::number(plan.byteCount()));
    context.info(QStringLiteral("Rozmiar strony"), QString::number(plan.pageSize));
    context.view.setProgress(0, plan.pageCount());
    reportBytes(context, 0, plan.byteCount());

    int refusals = 0;
    int page = plan.firstPage;
    while (page < plan.endPage) {
        if (stopRequested(context))
            return OperationResult::Failed;
        ++context.tokenCounter;
        // The offset counts from the first page: with firstPage 4 and pageSize 256, page 6 sits at
        // bytes 512..767 of the buffer.
        const qsizetype offset = static_cast<qsizetype>(page - plan.firstPage) * plan.pageSize;
        // Only writes carry data; a read request goes out with an empty payload.
        const QByteArrayView data =
            plan.writes() ? QByteArrayView(buffer.data() + offset, plan.pageSize) : QByteArrayView();
        const QByteArray request =
            Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, context.tokenCounter, plan.command, plan.parameter,
                               static_cast<quint16>(page), static_cast<quint16>(plan.pageSize), data);
        // A timeout ends the transfer at once; only pages that were answered but refused are asked
        // again.
        if (!exchange(context, request)) {
            context.error(QStringLiteral("Timeout podczas transmisji !!! "));
            return OperationResult::Failed;
        }
        const QByteArray &answer = context.decoder.state().decoded;
        // An accepted read answer too short for its page is as useless as a refused one.
        const bool complete = plan.writes() || answer.size() >= kPtl1HeaderSize + plan.pageSize;
        // A refused or short page does not advance the page, so the same page is asked again with
        // a new token. With the limit of 10, the 11th refusal in a row logs the frame report and
        // fails the transfer.
        if (!context.decoder.accept(context.tokenCounter) || !complete) {
            if (++refusals > kPageRefusalLimit) {
                writeFrameReport(context, QStringLiteral("Strona %1 odrzucona").arg(page));
                return OperationResult::Failed;
            }
            continue;
        }
        // A success resets the count, so the limit applies to each page and not to the whole
        // transfer.
        refusals = 0;
        if (!plan.writes())
            std::copy_n(answer.constData() + kPtl1HeaderSize, plan.pageSize, buffer.data() + offset);
        ++page;
        context.view.setProgress(page - plan.firstPage, plan.pageCount());
        reportBytes(context, static_cast<qint64>(page - plan.firstPage) * plan.pageSize, plan.byteCount());
    }
    return OperationResult::Done;
}

OperationResult activateConfiguration(SessionContext &context)
{
    // Continues the token sequence from the last page, so this request carries a token the
    // transfer has not used.
    ++context.tokenCounter;
    context.info(QStringLiteral("INFO"), QStringLiteral("Aktywowanie nowej konfiguracji"));
    const QByteArray request = Ptl1Frame::request(kPtl1EscapedBinary, kPtl1TypeRequest, context.tokenCounter,
                                                  kPtl1Activate, kPtl1MemoryParameter, 0, 0);
    LinkPrimitives &link = context.link;
    context.sendRequest(request);
    link.clearReceived();
    if (!link.waitFor(kFrameEnd, kDefaultWaitTicks)) {
        context.error(QStringLiteral("Timeout"));
        return OperationResult::Failed;
    }
    context.decodeReceived();
    if (!context.decoder.accept(context.tokenCounter)) {
        context.log.addLine(QStringLiteral("Error"));
        return OperationResult::Failed;
    }
    return OperationResult::Done;
}

}  // namespace kavdex
