#include "link/ByteStreamTransfer.h"

#include "link/DeviceInfo.h"
#include "link/LinkPrimitives.h"
#include "link/PageTransfer.h"
#include "link/SessionContext.h"
#include "link/SessionView.h"

namespace kavdex {
namespace {

// Progress is shown in steps of this many bytes, so that a long read does not flood the window.
constexpr int kProgressStep = 256;

quint8 at(std::span<char> buffer, qsizetype index)
{
    // The "Trick@" step may reach one byte past the block.
    return index < static_cast<qsizetype>(buffer.size()) ? static_cast<quint8>(buffer[index]) : 0;
}

void writeByte(LinkPrimitives &link, quint8 byte)
{
    const char out = static_cast<char>(byte);
    link.ComWriteStr(QByteArrayView(&out, 1));
}

// One byte out, one byte in: a byte that is waiting before the next one is sent answers nothing
// that was asked (a doubled answer, noise, an answer that came late), and every later answer
// would land one place off.
bool strayAnswer(SessionContext &context, qsizetype position)
{
    QByteArray stray;
    if (context.link.ComReadStr1(stray) == 0)
        return false;
    context.error(QStringLiteral("Nieoczekiwany bajt od urządzenia przy bajcie %1 - transmisja rozsynchronizowana, "
                                 "spróbuj jeszcze raz")
                      .arg(position));
    return true;
}

}  // namespace

OperationResult runByteStreamTransfer(SessionContext &context, const ByteStreamPlan &plan, std::span<char> buffer,
                                      bool verify)
{
    LinkPrimitives &link = context.link;
    const int count = plan.byteCount;
    if (count < 0 || buffer.size() < static_cast<size_t>(count)) {
        context.error(QStringLiteral("Bufor za mały na %1 bajtów").arg(count));
        return OperationResult::Failed;
    }
    QByteArray command(1, static_cast<char>(plan.command));
    command.append(context.password);
    link.ComWriteStr(command);
    const quint8 reply = link.readCom().value_or(0);

    context.view.setProgress(0, count);
    context.info(QStringLiteral("INFO"), QStringLiteral("Blok pamięci %1 bajtów").arg(count));
    if (context.device.configurationPresent != kFlagYes && !plan.writes) {
        context.error(QStringLiteral("Pusta konfiguracja/historia modułu - nie można jej odczytać !"));
        context.error(QStringLiteral("Podpowiedź: Moduł należy najpierw zaprogramować, by mógł być odczytywany."));
        context.view.setProgress(count, count);
        return OperationResult::Failed;
    }
    if (reply != kByteStreamPasswordAccepted) {
        context.error(QStringLiteral("Hasło niepoprawne."));
        return OperationResult::Failed;
    }
    context.info(QStringLiteral("INFO"), QStringLiteral("Hasło poprawne"));

    // Positions count from 1 as the module counts them; sent counts the answers, so that it
    // stays one behind n after a "Trick@" step.
    qsizetype sent = 0;
    for (qsizetype n = 1; n <= count; ++n) {
        if ((n % kProgressStep == 1 && stopRequested(context)) || strayAnswer(context, n))
            return OperationResult::Failed;
        writeByte(link, at(buffer, n - 1));
        std::optional<quint8> answer = link.readCom2();
        if (!answer) {
            writeByte(link, at(buffer, n));
            ++n;
            context.info(QStringLiteral("Trick@"), QString::number(n));
            answer = link.readCom();
        }
        if (!answer) {
            context.error(QStringLiteral("Timeout podczas transmisji!!!"));
            return OperationResult::Failed;
        }
        // The step keeps the module in step, but the skipped position of a read never came:
        // the buffer would hold a byte the module did not send.
        if (!plan.writes && n > sent + 1) {
            context.error(QStringLiteral("Brak bajtu %1 - odczyt niepełny, spróbuj jeszcze raz").arg(n - 1));
            return OperationResult::Failed;
        }
        ++sent;
        if (plan.writes) {
            const quint8 expected = at(buffer, sent - 1);
            if (verify && *answer != expected) {
                if (*answer == 0) {
                    context.log.addLine(QStringLiteral("Sent: %1.").arg(expected));
                    context.log.addLine(QString::number(n));
                } else {
                    context.error(QStringLiteral("Błąd transmisji [2] - spróbuj jeszcze raz... [Rcvd:%1!=Mem:%2@%3]")
                                      .arg(*answer)
                                      .arg(at(buffer, n - 1))
                                      .arg(n));
                    QByteArray extra;
                    context.error(QStringLiteral("rd %1").arg(link.ComReadStr1(extra)));
                    return OperationResult::Failed;
                }
            }
        } else if (n <= count) {
            // A "Trick@" step on the last byte brings an answer for a position beyond the block.
            buffer[n - 1] = static_cast<char>(*answer);
        }
        if (n % kProgressStep == 0 || n >= count) {
            context.view.setProgress(static_cast<int>(std::min<qsizetype>(n, count)), count);
            reportBytes(context, std::min<qsizetype>(n, count), count);
        }
    }
    if (strayAnswer(context, count + 1))
        return OperationResult::Failed;
    context.info(QStringLiteral("INFO"), plan.writes ? QStringLiteral("Zapisano poprawnie %1 bajtów").arg(count)
                                                     : QStringLiteral("Odczytano %1 bajtów").arg(count));
    return OperationResult::Done;
}

}  // namespace kavdex
