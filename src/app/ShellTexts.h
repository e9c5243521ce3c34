#pragma once

#include "base/ProgramBanner.h"
#include "link/Port.h"

#include <QString>
#include <QTime>

namespace kavdex {

inline constexpr const char *kProductPanelText = "Kavdex-5 universal";

// banner + " - [ " + directory + file name + " ]".
[[nodiscard]] QString windowCaption(const QString &banner, const QString &configDir, const QString &configName);
// The version label of the selection window: the caption up to and including its first "]".
[[nodiscard]] QString captionUpToFirstBracket(const QString &caption);

// Status bar panels 0, 1 and 3.
[[nodiscard]] QString statusTimeText(const QTime &now);
[[nodiscard]] QString statusPortText(const QString &portName, int baudRate, bool reverseReset);
[[nodiscard]] QString statusFamilyText(const QString &familyCaption);

// One line of the service log: "hh:nn:ss " + text.
[[nodiscard]] QString serviceLogLine(const QTime &now, const QString &text);

}  // namespace kavdex
