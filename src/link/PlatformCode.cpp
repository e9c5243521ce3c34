/*
 * Maps numeric hardware platform codes to model names through a fixed table searched in order.
 * normalisePlatformCode divides codes in 1000..2999 by ten and leaves the rest as they are,
 * including the 3901..3905 entries.
 */
#include "link/PlatformCode.h"

#include <array>

namespace kavdex {
namespace {

struct Platform {
    int code;
    const char *name;
};

constexpr std::array kPlatforms{
    Platform{0, "Varno-5"},         Platform{3, "Varno-5DTMF"},     Platform{11, "Varno-5DTMF(OSTRA)"},
    Platform{110, "ZEFI"},          Platform{120, "LUPO-CID&4/2"},  Platform{130, "KELT"},
    Platform{131, "FENDRIK"},       Platform{140, "LUPO-CID only"}, Platform{150, "LUPO4"},
    Platform{160, "LUPO5-CID&4/2"}, Platform{161, "LUPO5-LTE"},     Platform{170, "ZEFI5"},
    Platform{171, "ZEFI5-LTE"},     Platform{3901, "ZEFI4MARDO"},   Platform{3903, "RIVA-2CH"},
    Platform{3904, "OMNI 485"},     Platform{3905, "QEB"},
};

const Platform *findPlatform(int code)
{
    for (const Platform &platform : kPlatforms) {
        if (platform.code == code)
            return &platform;
    }
    return nullptr;
}

}  // namespace

int normalisePlatformCode(int code)
{
    // Integer division drops the extra digit: 1201 and 1209 both become 120, while 3901 lies above
    // the range and stays as it is.
    return (code >= 1000 && code < 3000) ? code / 10 : code;
}

bool isSupportedPlatform(int code)
{
    return findPlatform(code) != nullptr;
}

QString platformName(int code)
{
    if (const Platform *platform = findPlatform(code))
        return QString::fromUtf8(platform->name);
    // An unknown code is still shown: 999 becomes ?999?, so platformText gives [999] ?999?.
    return QLatin1Char('?') + QString::number(code) + QLatin1Char('?');
}

QString platformText(int code)
{
    return QLatin1Char('[') + QString::number(code) + QStringLiteral("] ") + platformName(code);
}

}  // namespace kavdex
