#pragma once

namespace kavdex {

// The device family chosen at start (the numbers of the selection window);
// it decides a few image fields and editor states.
enum class EditorFamily {
    None = 0,   // not chosen yet: the defaults run at start before the choice
    Varno = 1,  // Varno, ZEFI, LUPO and KELT models
    Fendrik = 2,
    Darso = 3,
    Telmo = 4,  // QEB: large event memory, JSON monitor
};

// Numbers outside 1..4 give None.
[[nodiscard]] constexpr EditorFamily editorFamilyFromInt(int family)
{
    return family >= 1 && family <= 4 ? static_cast<EditorFamily>(family) : EditorFamily::None;
}

// QebMode follows the family.
[[nodiscard]] constexpr bool isQebFamily(EditorFamily family)
{
    return family == EditorFamily::Telmo;
}

}  // namespace kavdex
