#pragma once

#include "link/DeviceInfo.h"
#include "link/Ptl1Protocol.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace kavdex {

// The wire form of PTL1 frames: '<', version and format byte as they are, the rest escaped
// binary or letter-hex, '>'.
class Ptl1Frame {
public:
    // Bytes 0..n-2 of a request the program sends; bytes 7..10 hold a 16-bit page or block number
    // and a 16-bit length.
    [[nodiscard]] static QByteArray request(char format, quint8 type, quint8 token, quint8 command, quint8 parameter,
                                            quint16 number, quint16 length, QByteArrayView data = {});
    // Appends the checksum and wraps the frame for the wire in the format named by byte 1.
    [[nodiscard]] static QByteArray encode(QByteArrayView frameWithoutCrc);
    // Pairs of letters 'A'..'P', high nibble first; a lone last character is dropped.
    [[nodiscard]] static QByteArray decodeLetterHex(QByteArrayView text);
    [[nodiscard]] static QByteArray encodeLetterHex(QByteArrayView bytes);
};

enum class Ptl1Error : int {
    None = 0,
    TooShort = 1,   // fewer than 3 characters inside the marks, or no room for the header
    BadFormat = 2,  // the data format character is neither '0' nor '1'
    BadCrc = 3,
    BadRecord = 4,  // the identification record of a command-2 answer is incomplete
};

// What the last decode left; the session's reports read it.
struct Ptl1DecoderState {
    Ptl1Error error = Ptl1Error::None;
    char format = '?';
    quint8 frameType = 0;
    quint8 command = 0;
    quint8 parameter = 0;
    quint8 token = 255;
    quint8 status = 0;
    quint32 address = 0;
    quint16 length = 0;
    quint8 receivedCrc = 0;
    quint8 computedCrc = 0;
    QByteArray decoded;
    QString dump;               // "Decoded": every byte as two hex digits and a blank
    DeviceInfo identification;  // taken apart from a command-2 answer
};

class Ptl1Decoder {
public:
    // Takes any byte string; fields of the header are kept from the previous decode unless the
    // checksum holds. With forceLetterHex the text after the first two characters is letter-hex.
    QByteArray decode(QByteArrayView wire, bool forceLetterHex = false);
    // An answer counts only when it decoded, reports no error and answers the expected token.
    [[nodiscard]] bool accept(quint8 expectedToken) const;
    [[nodiscard]] const Ptl1DecoderState &state() const { return state_; }

private:
    Ptl1DecoderState state_;
};

}  // namespace kavdex
