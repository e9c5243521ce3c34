#pragma once

#include "link/Ptl1Frame.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kavdex {

// What the error line and the reports show besides the decoder state: the token of the last
// request sent and the text received for it.
struct Ptl1Exchange {
    const Ptl1DecoderState &decoder;
    quint8 requestToken = 0;
    QByteArrayView received;
};

// "#BŁĄD# message   [ parse:E answer:S token s/r:A/R ] received".
[[nodiscard]] QString ptl1ErrorLine(const QString &message, const Ptl1Exchange &exchange);
// The block written when an answer is refused; it ends with the error line of the message.
[[nodiscard]] QStringList ptl1FrameReport(const QString &message, const Ptl1Exchange &exchange);
// The block written after a refused firmware block.
[[nodiscard]] QStringList ptl1FirmwareBlockReport(const Ptl1Exchange &exchange);

}  // namespace kavdex
