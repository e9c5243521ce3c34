#pragma once

#include "link/Ptl1Protocol.h"

#include <QString>
#include <QtGlobal>

namespace kavdex {

// Major, minor and build of a loader or firmware version; -1 while unknown.
struct DeviceVersion {
    int major = -1;
    int minor = -1;
    int build = -1;
};

// The module's identification, as read from its loader at the start of every session.
struct DeviceInfo {
    char loaderProtocol = '?';  // '1' framed, 'Z' semicolon list ('/' is shown and then treated as 'Z')
    int platformCode = -1;
    QString serialNumber = QStringLiteral("?");
    QString productionDate = QStringLiteral("?");
    DeviceVersion loaderVersion;
    char responseTime = '?';
    DeviceVersion firmwareVersion;
    char firmwareProtocol = '!';
    char firmwarePresent = '?';  // 'V' yes, 'I' no
    char configurationPresent = '?';
    char passwordSet = '?';
};

// A loader version's major above 9 is also written as a letter: 'A' stands for 10.
inline constexpr int kVersionLetterOffset = 55;

// "MM.mm fBB": each number zero-padded to two digits ("10.02 f07"), as it stands.
[[nodiscard]] QString versionText(const DeviceVersion &version);
// The same for the module's versions, "?" while unknown; the loader version adds " [A]" for a
// major above 9.
[[nodiscard]] QString firmwareVersionText(const DeviceVersion &version);
[[nodiscard]] QString loaderVersionText(const DeviceVersion &version);
// "TAK" for 'V', "NIE" for 'I', the character itself otherwise.
[[nodiscard]] QString flagText(char flag);
// Seconds since 1970-01-01 00:00 (UTC) as "yyyy-mmm" with the Polish month abbreviation.
[[nodiscard]] QString productionDateText(quint32 secondsSince1970);

}  // namespace kavdex
