/*
 * Gives each LinkAction code its title for the "Akcja" line, with a bounds check on the code.
 */
#include "link/LinkAction.h"

#include <array>

namespace kavdex {
namespace {

// Indexed by action code, so the order must follow the enum. Entries 7 and 8 are empty.
constexpr std::array<const char *, kLinkActionCount> kTitles{
    "Pytanie o firmware",
    "Wgrywanie nowego firmware",
    "Wgrywanie nowego firmware",
    "Zapis konfiguracji",
    "Odczyt konfiguracji",
    "Kasowanie hasła/czyszczenie urzadzenia",
    "Odczyt bufora zdarzeń",
    "",
    "",
    "Odczyt bazy telefonów (4000 numerów)",
    "Zapis bazy telefonów (4000 numerów)",
    "Tryb modemu...",
    "RiEep",
    "ReEep",
};

}  // namespace

bool isValidLinkAction(int code) { return code >= 0 && code < kLinkActionCount; }

QString linkActionTitle(LinkAction action)
{
    const int code = static_cast<int>(action);
    return isValidLinkAction(code) ? QString::fromUtf8(kTitles.at(static_cast<size_t>(code))) : QString();
}

}  // namespace kavdex
