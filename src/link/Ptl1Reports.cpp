/*
 * Builds the text blocks a session log prints when a PTL1 answer is refused, from the decoder's
 * last state and an ErrorLineContext. ptl1ErrorContext captures the decoder's error, status and
 * token together with the request token and the received bytes. The two report functions turn that
 * state into lines with fixed-width labels, printing frame type, address and CRC in hex and the
 * other values in decimal. The frame report ends with errorLine's line for the message, while the
 * firmware-block report starts with one line for each check that failed.
 */
#include "link/Ptl1Reports.h"

#include "base/Cp1250.h"
#include "link/Ptl1Protocol.h"

namespace kavdex {
namespace {

// Upper-case hex padded with zeros to at least the given digits: 0x1f with 2 gives "1F" and 0xABC
// with 8 gives "00000ABC". Wider values are not cut.
QString hex(quint32 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

QString number(int value)
{
    return QString::number(value);
}

// The Ptl1Error value as its underlying number, for the "Nr bledu" and "Wynik" lines.
int errorNumber(const Ptl1DecoderState &state)
{
    return static_cast<int>(state.error);
}

// Puts the received CRC next to the computed one, so a received 0x3A against a computed 0x5C reads
// "$3A [CALC$5C]".
QString crcLine(const Ptl1DecoderState &state)
{
    return QStringLiteral("CRC              : $") + hex(state.receivedCrc, 2) + QStringLiteral(" [CALC$")
           + hex(state.computedCrc, 2) + QLatin1Char(']');
}

// The blank label puts the status name under the number on the "Odpowiedź" line.
QString statusNameLine(const Ptl1DecoderState &state)
{
    return QStringLiteral("                 : ") + Ptl1StatusName(state.status);
}

}  // namespace

ErrorLineContext ptl1ErrorContext(const Ptl1DecoderState &decoder, quint8 requestToken, const QByteArray &received)
{
    // The braces fill ErrorLineContext's members in the order they are declared, so this list must
    // follow that order.
    return {static_cast<int>(decoder.error), decoder.status, decoder.token, requestToken, received};
}

QStringList ptl1FrameReport(const QString &message, const Ptl1DecoderState &state, const ErrorLineContext &context)
{
    // The leading empty string leaves a blank line in the log before the block.
    return {
        QString(),
        QStringLiteral("!!!!!!!!!!!!!!!!!! BŁĄD !!!!!!!!!!!!!!!!!!"),
        QStringLiteral("RS               : ") + fromCp1250(context.received),
        QStringLiteral("Decoded          : ") + state.dump,
        QStringLiteral("Format danych    : ") + fromCp1250(QByteArrayView(&state.format, 1)),
        QStringLiteral("Typ ramki        : $") + hex(state.frameType, 2),
        QStringLiteral("Komenda/parametr : ") + number(state.command) + QLatin1Char('/') + number(state.parameter),
        QStringLiteral("Token            : ") + number(state.token),
        QStringLiteral("Odpowiedź        : ") + number(state.status),
        statusNameLine(state),
        QStringLiteral("Adres            : $") + hex(state.address, 8),
        crcLine(state),
        QStringLiteral("Nr bledu         : ") + number(errorNumber(state)),
        errorLine(message, context),
    };
}

QStringList ptl1FirmwareBlockReport(const Ptl1DecoderState &state, const ErrorLineContext &context)
{
    QStringList lines;
    // Each failed check adds its own line, so zero to three lines come before the common part.
    if (state.error != Ptl1Error::None)
        lines << QStringLiteral("Error type       : parse_error");
    if (state.status != 0)
        lines << QStringLiteral("Answer status    : error (not zero)");
    // A mismatch prints the answer's token first, so answer 5 to request 6 shows "5<>6".
    if (state.token != context.requestToken)
        lines << QStringLiteral("Token ptl<>local : ") + number(state.token) + QStringLiteral("<>")
                     + number(context.requestToken);
    // "Data len decoded" counts the bytes of the decoded payload, not the raw text on the RS line.
    lines << QStringLiteral("RS               : ") + fromCp1250(context.received)
          << QStringLiteral("Data len decoded : ") + number(static_cast<int>(state.decoded.size()))
          << QStringLiteral("Wynik            : ") + number(errorNumber(state))
          << QStringLiteral("Typ ramki        : $") + hex(state.frameType, 2)
          << QStringLiteral("Komenda          : ") + number(state.command) + QLatin1Char('/') + number(state.parameter)
          << QStringLiteral("Token            : ") + number(state.token)
          << QStringLiteral("Odpowiedź        : ") + number(state.status) << statusNameLine(state)
          << QStringLiteral("Adres            : $") + hex(state.address, 8) << crcLine(state)
          << QStringLiteral("Nr bledu         : ") + number(errorNumber(state))
          << QStringLiteral("!!! BLAD TRANSMISJI !!! ");
    return lines;
}

}  // namespace kavdex
