/*
 * Builds, wraps and takes apart PTL1 frames. request lays out the header, and encode appends the
 * checksum and wraps the frame in its marks with escaping or letter-hex. Ptl1Decoder::decode
 * reverses this, checks the checksum and fills its state with the header fields; accept then
 * checks that state against the expected token. Version and format bytes always travel unencoded,
 * so the format can be read before the rest is decoded.
 */
#include "link/Ptl1Frame.h"

#include "link/Identification.h"
#include "link/Ptl1Crc.h"

namespace kavdex {
namespace {

bool needsEscape(char byte)
{
    // Only the escape byte and the two marks are escaped, so a mark inside the data never starts
    // or ends a frame.
    return byte == kFrameEscape || byte == kFrameStart || byte == kFrameEnd;
}

quint8 byteAt(const QByteArray &bytes, qsizetype index)
{
    return static_cast<quint8>(bytes.at(index));
}

QByteArray decodeEscaped(QByteArrayView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == kFrameEscape) {
            // An escape with nothing after it is dropped. Otherwise the next byte is restored by
            // the same XOR, so 1B C3 gives 3C.
            if (++i < text.size())
                bytes.append(static_cast<char>(text[i] ^ kFrameEscapeXor));
            continue;
        }
        bytes.append(text[i]);
    }
    return bytes;
}

QString hexDump(const QByteArray &bytes)
{
    // Every received frame is dumped, so this stays a single pass: "0A 1B " with a space after
    // each byte.
    if (bytes.isEmpty())
        return {};
    return QString::fromLatin1(bytes.toHex(' ').toUpper()) + QLatin1Char(' ');
}

}  // namespace

QByteArray Ptl1Frame::request(char format, quint8 type, quint8 token, quint8 command, quint8 parameter, quint16 number,
                              quint16 length, QByteArrayView data)
{
    QByteArray frame;
    frame.reserve(kPtl1HeaderSize + data.size());
    frame.append(kPtl1Version);
    frame.append(format);
    // The status always goes out as no error. Number and length are big-endian, so number 0x0102
    // gives the bytes 01 02.
    for (quint8 byte : {type, token, statusByte(Ptl1Status::NoError), command, parameter, quint8(number >> 8),
                        quint8(number & 0xFF), quint8(length >> 8), quint8(length & 0xFF)})
        frame.append(static_cast<char>(byte));
    frame.append(data.data(), data.size());
    return frame;
}

QByteArray Ptl1Frame::encode(QByteArrayView frameWithoutCrc)
{
    QByteArray frame(frameWithoutCrc.data(), frameWithoutCrc.size());
    // The checksum covers the frame before any escaping, version and format included.
    frame.append(static_cast<char>(Ptl1Crc(frameWithoutCrc)));
    QByteArray wire;
    // Worst case: every byte doubled, plus the two marks.
    wire.reserve(frame.size() * 2 + 2);
    wire.append(kFrameStart);
    wire.append(frame.left(2));
    const QByteArrayView rest = QByteArrayView(frame).sliced(qMin<qsizetype>(2, frame.size()));
    if (frame.size() > 1 && frame.at(1) == kPtl1LetterHex) {
        wire.append(encodeLetterHex(rest));
    } else {
        for (char byte : rest) {
            if (needsEscape(byte)) {
                wire.append(kFrameEscape);
                wire.append(static_cast<char>(byte ^ kFrameEscapeXor));
            } else {
                wire.append(byte);
            }
        }
    }
    wire.append(kFrameEnd);
    return wire;
}

QByteArray Ptl1Frame::decodeLetterHex(QByteArrayView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        // Each letter counts from 'A', so "BC" gives a high nibble of 0x10 and a low nibble of
        // 0x02, hence 0x12.
        const auto high = static_cast<quint8>((static_cast<quint8>(text[i]) - 'A') << 4);
        const auto low = static_cast<quint8>((static_cast<quint8>(text[i + 1]) - 'A') & 0x0F);
        bytes.append(static_cast<char>(high | low));
    }
    return bytes;
}

QByteArray Ptl1Frame::encodeLetterHex(QByteArrayView bytes)
{
    QByteArray text;
    text.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const auto value = static_cast<quint8>(byte);
        text.append(static_cast<char>('A' + (value >> 4)));
        text.append(static_cast<char>('A' + (value & 0x0F)));
    }
    return text;
}

QByteArray Ptl1Decoder::decode(QByteArrayView wire, bool forceLetterHex)
{
    // Reset first, so a frame that fails before its header is read can never pass accept with an
    // earlier token.
    state_.error = Ptl1Error::None;
    state_.token = 255;

    QByteArrayView text = wire;
    // The marks are optional; a bare frame decodes the same.
    if (text.startsWith(kFrameStart))
        text = text.sliced(1);
    if (text.endsWith(kFrameEnd))
        text = text.chopped(1);
    if (text.size() < 3) {
        state_.error = Ptl1Error::TooShort;
        state_.decoded.clear();
        state_.dump.clear();
        return {};
    }
    state_.format = text[1];
    if (state_.format != kPtl1EscapedBinary && state_.format != kPtl1LetterHex) {
        state_.error = Ptl1Error::BadFormat;
        state_.decoded.clear();
        state_.dump.clear();
        return {};
    }

    // Version and format are copied as they are; only the rest is decoded.
    QByteArray decoded(text.data(), 2);
    const QByteArrayView rest = text.sliced(2);
    decoded.append(forceLetterHex || state_.format == kPtl1LetterHex ? Ptl1Frame::decodeLetterHex(rest)
                                                                     : decodeEscaped(rest));
    state_.decoded = decoded;
    state_.dump = hexDump(decoded);

    // The last decoded byte is the received checksum, and it covers every byte before it.
    state_.computedCrc = Ptl1Crc(QByteArrayView(decoded).chopped(1));
    state_.receivedCrc = byteAt(decoded, decoded.size() - 1);
    if (state_.computedCrc != state_.receivedCrc) {
        state_.error = Ptl1Error::BadCrc;
        return decoded;
    }
    // A frame must at least carry its header before the checksum; shorter ones are not read.
    if (decoded.size() < kPtl1HeaderSize + 1) {
        state_.error = Ptl1Error::TooShort;
        return decoded;
    }

    state_.frameType = byteAt(decoded, kPtl1TypeOffset);
    state_.token = byteAt(decoded, kPtl1TokenOffset);
    state_.status = byteAt(decoded, kPtl1StatusOffset);
    state_.command = byteAt(decoded, kPtl1CommandOffset);
    state_.parameter = byteAt(decoded, kPtl1ParameterOffset);
    // The four big-endian address bytes; their low 16 bits are a request's length, so 00 05 00 40
    // gives address 0x00050040 and length 64.
    state_.address =
        (quint32(byteAt(decoded, kPtl1AddressOffset)) << 24) | (quint32(byteAt(decoded, kPtl1AddressOffset + 1)) << 16)
        | (quint32(byteAt(decoded, kPtl1AddressOffset + 2)) << 8) | quint32(byteAt(decoded, kPtl1AddressOffset + 3));
    state_.length = static_cast<quint16>(state_.address & 0xFFFF);

    if (state_.command == kPtl1CommandIdentification) {
        // Only an identification answer carries the record. An incomplete record leaves the header
        // fields read but marks the frame BadRecord, which accept refuses.
        if (const std::optional<DeviceInfo> info = decodeFramedRecord(decoded))
            state_.identification = *info;
        else
            state_.error = Ptl1Error::BadRecord;
    }
    return decoded;
}

bool Ptl1Decoder::accept(quint8 expectedToken) const
{
    return state_.error == Ptl1Error::None && state_.status == statusByte(Ptl1Status::NoError)
           && state_.token == expectedToken;
}

}  // namespace kavdex
