#include "base/Cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace kavdex {

namespace {
constexpr const char *kCodepage = "windows-1250";
}

QString fromCp1250(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodepage);
    return decoder.decode(bytes);
}

QByteArray toCp1250(const QString &text)
{
    QStringEncoder encoder(kCodepage);
    return encoder.encode(text);
}

}  // namespace kavdex
