/*
 * Reads and writes the module's five input counters over the byte link, once the module has
 * announced its counter service with an ETX. Both operations wait for that ETX, purge the line,
 * pause 500 ms and send a one-byte command. A read then expects an ACK, twenty counter bytes and a
 * second ACK. A write sends the twenty bytes and expects one ACK. The counters travel as text in
 * the session's TransferJob: a read fills it and a write takes its values from it.
 */
#include "link/CounterTransfer.h"

#include "base/TickClock.h"
#include "link/LinkPrimitives.h"
#include "link/SessionContext.h"
#include "link/TransferJob.h"

namespace kavdex {
namespace {

// The pause between the purge and the command byte, slept on the link's clock.
constexpr int kBeforeCommandMs = 500;

// The module announces its counter service with one more ETX once it has left the loader.
bool waitForService(SessionContext &context, const QString &failure)
{
    // Anything already received is dropped, so only an ETX that arrives within the default wait
    // counts.
    context.link.clearReceived();
    if (context.link.waitFor(kEtx, kDefaultWaitTicks))
        return true;
    context.error(failure);
    return false;
}

void start(SessionContext &context, quint8 command)
{
    context.info(QStringLiteral("INFO"), QStringLiteral("Start"));
    context.link.purge();
    context.link.clock().sleepMs(kBeforeCommandMs);
    const char byte = static_cast<char>(command);
    context.link.ComWriteStr(QByteArrayView(&byte, 1));
}

}  // namespace

// Whitespace around the text is ignored. Empty, signed, non-numeric or over-range text gives 0, so
// this never refuses a counter.
quint32 counterValue(const QString &text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    return ok ? value : 0;
}

bool isCounterText(const QString &text)
{
    // More than ten characters cannot be a 32-bit value. The digit loop rejects signs and spaces,
    // and toUInt then rejects ten-digit text above 4294967295, such as 4294967296.
    if (text.isEmpty() || text.size() > 10)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    text.toUInt(&ok);
    return ok;
}

QByteArray counterBytes(const std::array<quint32, 5> &values)
{
    QByteArray bytes;
    // Example: 258 is sent as 02 01 00 00.
    for (const quint32 value : values) {
        for (int i = 0; i < kCounterBytes; ++i)
            bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return bytes;
}

OperationResult readCounters(SessionContext &context)
{
    LinkPrimitives &link = context.link;
    context.info(QStringLiteral("INFO"), QStringLiteral("Odczyt liczników wejsc"));
    if (!waitForService(context, QStringLiteral("Błąd wyjścia z bootloadera.")))
        return OperationResult::Failed;
    start(context, kCounterReadCommand);
    // Without the acknowledgement the counters that follow cannot be told from a late one:
    // read after it, every counter would be off by a byte.
    if (!link.waitFor(kAck, kDefaultWaitTicks)) {
        context.error(QStringLiteral("Błąd odczytu liczników!!!"));
        return OperationResult::Failed;
    }

    std::array<quint32, kCounterCount> values{};
    // Byte i goes to counter i / 4 at bit 8 * (i % 4); byte 5, for example, fills bits 8 to 15 of
    // the second counter.
    for (int i = 0; i < kCounterCount * kCounterBytes; ++i) {
        const std::optional<quint8> byte = link.readCom();
        if (!byte) {
            context.error(QStringLiteral("Błąd odczytu liczników!!!"));
            return OperationResult::Failed;
        }
        values[i / kCounterBytes] |= static_cast<quint32>(*byte) << (8 * (i % kCounterBytes));
    }
    // Whatever came after the twenty bytes is dropped before the closing ACK is awaited.
    link.clearReceived();
    if (!link.waitFor(kAck, kDefaultWaitTicks)) {
        context.error(QStringLiteral("Błąd odczytu liczników."));
        return OperationResult::Failed;
    }
    context.info(QStringLiteral("INFO"), QStringLiteral("Liczniki wejsc:"));
    for (int k = 0; k < kCounterCount; ++k) {
        const QString text = QString::number(values[k]);
        context.info(QStringLiteral("Wejscie %1").arg(k + 1), text);
        // The counters are logged even without a job, but only with one do they reach the counters
        // window.
        if (context.job != nullptr)
            context.job->counters[k] = text;
    }
    return OperationResult::Done;
}

OperationResult writeCounters(SessionContext &context)
{
    LinkPrimitives &link = context.link;
    context.info(QStringLiteral("INFO"), QStringLiteral("Zapis liczników wejsc"));
    if (!waitForService(context, QStringLiteral("Błąd wyjścia z bootloadera")))
        return OperationResult::Failed;
    std::array<quint32, kCounterCount> values{};
    // Without a job, all five counters are written as 0.
    if (context.job != nullptr) {
        for (int k = 0; k < kCounterCount; ++k)
            values[k] = counterValue(context.job->counters[k]);
    }
    start(context, kCounterWriteCommand);
    const QByteArray bytes = counterBytes(values);
    for (const char byte : bytes)
        link.ComWriteStr(QByteArrayView(&byte, 1));
    link.clearReceived();
    if (!link.waitFor(kAck, kDefaultWaitTicks)) {
        context.error(QStringLiteral("Błąd zapisu liczników"));
        return OperationResult::Failed;
    }
    context.info(QStringLiteral("INFO"), QStringLiteral("Zapisane - odczytaj je jeszcze raz w celu sprawdzenia"));
    return OperationResult::Done;
}

}  // namespace kavdex
