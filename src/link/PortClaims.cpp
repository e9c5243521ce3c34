/*
 * Keeps a process-wide map from port name to holder name, guarded by one mutex. A claim succeeds
 * when the port is free or already held by the same holder. Release removes the entry only for the
 * holder named in it, so one window cannot drop another's claim.
 */
#include "link/PortClaims.h"

#include <QHash>

#include <mutex>

namespace kavdex {

namespace {

std::mutex claimsMutex;

QHash<QString, QString> &claims()
{
    static QHash<QString, QString> holders;
    return holders;
}

}  // namespace

QString PortClaims::claim(const QString &portName, const QString &holder)
{
    const std::lock_guard lock(claimsMutex);
    const QString current = claims().value(portName);
    // Claiming again under the same holder succeeds and simply keeps the entry.
    if (!current.isEmpty() && current != holder)
        return QStringLiteral("Port %1 jest używany przez okno \"%2\". Zamknij je i spróbuj ponownie.")
            .arg(portName, current);
    claims().insert(portName, holder);
    return {};
}

void PortClaims::release(const QString &portName, const QString &holder)
{
    const std::lock_guard lock(claimsMutex);
    if (claims().value(portName) == holder)
        claims().remove(portName);
}

QString PortClaims::holder(const QString &portName)
{
    const std::lock_guard lock(claimsMutex);
    return claims().value(portName);
}

}  // namespace kavdex
