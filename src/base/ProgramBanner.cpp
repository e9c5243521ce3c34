/*
 * Version text followed by the build label in square brackets.
 */
#include "base/ProgramBanner.h"

#include "BuildLabel.h"

namespace kavdex {

QString banner()
{
    return QStringLiteral("Kavdex-5.2.19 [") + QLatin1String(kBuildLabel) + QLatin1Char(']');
}

}  // namespace kavdex
