/*
 * Builds the status-bar port text: COM3 at 115200 with the reverse reset gives "Port: COM3 @115200
 * bps/R".
 */
#include "link/LinkSettings.h"

namespace kavdex {

QString statusPortText(const QString &portName, qint32 baud, bool reverseReset)
{
    QString text = QStringLiteral("Port: ") + portName + QStringLiteral(" @") + QString::number(baud)
        + QStringLiteral(" bps");
    if (reverseReset)
        text += QStringLiteral("/R");
    return text;
}

}  // namespace kavdex
