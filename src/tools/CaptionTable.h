#pragma once

#include <QString>

#include <span>

namespace kavdex {

enum class Language { Polish = 1, English = 2 };

// One row of the two-language caption table; `controls` names the controls the row is
// applied to (none for the rows that are only stored).
struct CaptionRow {
    int slot;
    const char16_t *polish;
    const char16_t *english;
    std::span<const char *const> controls;
};

inline constexpr int kCaptionSlotsPerLanguage = 101;

[[nodiscard]] std::span<const CaptionRow> captionRows();
// The text of a slot in a language; empty for unused slots and unknown languages.
[[nodiscard]] QString caption(int language, int slot);

// The current language: Polish at every start, never stored.
class LanguageSwitch {
public:
    [[nodiscard]] int language() const { return language_; }
    // 1 becomes 2, 2 becomes 1, anything else stays.
    void toggle();
    // The language button names the other language.
    [[nodiscard]] QString buttonCaption() const;

private:
    int language_ = static_cast<int>(Language::Polish);
};

}  // namespace kavdex
