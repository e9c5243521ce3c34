#include "base/Cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace kavdex {

namespace {
constexpr const char *kCodepage = "windows-1250";
}

// Opening a converter costs far more than converting a field, so each thread
// keeps one of each; a single-byte code page leaves no state between calls.
QString fromCp1250(QByteArrayView bytes)
{
    thread_local QStringDecoder decoder(kCodepage);
    decoder.resetState();
    return decoder.decode(bytes);
}

QByteArray toCp1250(const QString &text)
{
    thread_local QStringEncoder encoder(kCodepage);
    encoder.resetState();
    return encoder.encode(text);
}

}  // namespace kavdex
