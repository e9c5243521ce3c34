#pragma once

#include "link/Ptl1Frame.h"
#include "link/SessionLog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kavdex {

// What an error line shows of the last decode, the last request's token and the text received.
[[nodiscard]] ErrorLineContext ptl1ErrorContext(const Ptl1DecoderState &decoder, quint8 requestToken,
                                                const QByteArray &received);
// The block written when an answer is refused; it ends with the error line of the message.
[[nodiscard]] QStringList ptl1FrameReport(const QString &message, const Ptl1DecoderState &decoder,
                                          const ErrorLineContext &context);
// The block written after a refused firmware block.
[[nodiscard]] QStringList ptl1FirmwareBlockReport(const Ptl1DecoderState &decoder, const ErrorLineContext &context);

}  // namespace kavdex
