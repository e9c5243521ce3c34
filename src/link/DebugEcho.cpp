/*
 * Formats the session log's echo lines. Each line has a minutes-seconds-milliseconds stamp, %S or
 * %R, each byte as uppercase two-digit hex, and then the same bytes as CP1250 text.
 */
#include "link/DebugEcho.h"

#include "base/Cp1250.h"

namespace kavdex {

namespace {

QString stamp(QTime at)
{
    return at.toString(QStringLiteral("mm-ss.zzz"));
}

QString hexByte(char byte)
{
    // Example: byte 10 gives 0x0A.
    return QStringLiteral("0x")
           + QString::number(static_cast<quint8>(byte), 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

}  // namespace

QString writeEchoLine(QTime at, QByteArrayView written)
{
    QString line = stamp(at) + QStringLiteral(" %S ");
    for (const char byte : written)
        line += hexByte(byte) + QLatin1Char(' ');
    return line + fromCp1250(written);
}

QString readEchoLine(QTime at, char byte)
{
    return stamp(at) + QStringLiteral(" %R ") + hexByte(byte) + QLatin1Char(' ') + fromCp1250(QByteArrayView(&byte, 1));
}

}  // namespace kavdex
