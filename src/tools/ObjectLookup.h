#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kavdex {

inline constexpr int kSerialFieldLength = 19;

// The Devuvuduz object lookup: a module's serial number (8 or 14 characters)
// is looked up in the pasted object list.
struct ObjectLookupResult {
    QStringList log;                // service-log lines
    std::optional<QString> object;  // new fOBJECT (8-character serials, found or not)
    std::optional<QString> pin;     // new fPIN and fPASSWORD when found
};

// Only 8- and 14-character serials start a lookup.
[[nodiscard]] bool startsObjectLookup(const QString &serial);
[[nodiscard]] ObjectLookupResult lookUpObject(const QString &serial, const QStringList &objectList);

}  // namespace kavdex
