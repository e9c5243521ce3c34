/*
 * Holds a fixed table of captions in Polish and English, one row per slot, where each row may name
 * the UI controls it labels. captionRows hands out the whole table, and caption looks up one
 * slot's text in one language. LanguageSwitch keeps the current language as an int, flips it
 * between the two values, and gives the language button the name of the other language.
 */
#include "tools/CaptionTable.h"

#include <array>

namespace kavdex {

namespace {

// These arrays have static storage, so the controls spans stored in kRows stay valid for the whole
// run. Two rows name two controls each, and the rest name one.
constexpr std::array<const char *, 1> kNew{"newConfig"};
constexpr std::array<const char *, 1> kOpen{"openFileButton"};
constexpr std::array<const char *, 1> kSave{"saveFileButton"};
constexpr std::array<const char *, 1> kSettings{"settingsButton"};
constexpr std::array<const char *, 1> kRead{"ReadButton"};
constexpr std::array<const char *, 1> kWrite{"writeButton"};
constexpr std::array<const char *, 1> kClearPass{"clearPassButton"};
constexpr std::array<const char *, 1> kHistory{"historyButton"};
constexpr std::array<const char *, 1> kTabBaza{"TabBaza"};
constexpr std::array<const char *, 1> kTabPrywatne{"TabPrywatne"};
constexpr std::array<const char *, 1> kTabParametry{"TabParametry"};
constexpr std::array<const char *, 1> kTabCentralka{"TabCentralka"};
constexpr std::array<const char *, 1> kTabOpisy{"TabOpisy"};
constexpr std::array<const char *, 1> kInputs{"LabelInputs"};
constexpr std::array<const char *, 1> kInputTime{"LabelInputTime"};
constexpr std::array<const char *, 2> kSmsText{"LabelSmsText", "LabelSmsText2"};
constexpr std::array<const char *, 2> kPhone{"LabelPhoneNumber", "LabelPhoneNumber2"};
constexpr std::array<const char *, 1> kReturn{"LabelReturn"};

// Rows with {} have an empty controls span, so they are only stored and applied to no control. No
// row has slot 16, so caption(…, 16) returns an empty string.
const std::array kRows{
    CaptionRow{0, u"Nowy", u"New", kNew},
    CaptionRow{1, u"Otwórz", u"Open", kOpen},
    CaptionRow{2, u"Zapisz", u"Save", kSave},
    CaptionRow{3, u"Ustawienia", u"Settings", kSettings},
    CaptionRow{4, u"Odczytaj", u"Read", kRead},
    CaptionRow{5, u"Programuj", u"Write", kWrite},
    CaptionRow{6, u"Usuń hasło", u"Clear pass", kClearPass},
    CaptionRow{7, u"Historia", u"History", kHistory},
    CaptionRow{8, u"Angielski", u"English", {}},
    CaptionRow{9, u"Polski", u"Polish", {}},
    CaptionRow{10, u"WEJŚCIA + SMS/CLIP (BAZA)", u"INPUTS + SMS/CLIP (BASE)", kTabBaza},
    CaptionRow{11, u"SMS/CLIP (PRYWATNE)", u"SMS/CLIP (PRIVATE)", kTabPrywatne},
    CaptionRow{12, u"PARAMETRY", u"PARAMETERS", kTabParametry},
    CaptionRow{13, u"CENTRALKA/WYJŚCIA", u"ALARMS/OUTPUTS", kTabCentralka},
    CaptionRow{14, u"OPISY", u"DESCRIPTIONS", kTabOpisy},
    CaptionRow{15, u"DODATKI", u"ADD-ONS", {}},
    CaptionRow{17, u"Wejścia", u"Inputs", kInputs},
    CaptionRow{18, u"Czas wejścia", u"Input time", kInputTime},
    CaptionRow{19, u"Treść SMS", u"SMS text", kSmsText},
    CaptionRow{20, u"Nr telefonu", u"Phone no.", kPhone},
    CaptionRow{21, u"Powrót", u"Return", kReturn},
    CaptionRow{22, u"Odczytaj cfg", u"Read cfg", {}},
    CaptionRow{23, u"Programuj cfg", u"Write Cfg", {}},
};

}  // namespace

// The span views the static table directly. It is never empty and stays valid for the program's
// lifetime.
std::span<const CaptionRow> captionRows()
{
    return kRows;
}

QString caption(int language, int slot)
{
    // This is a linear scan, and the first row whose slot matches decides the result. For a
    // language other than 1 or 2, the loop runs through every row and ends with an empty string.
    for (const CaptionRow &row : kRows) {
        if (row.slot != slot)
            continue;
        if (language == static_cast<int>(Language::Polish))
            return QString::fromUtf16(row.polish);
        if (language == static_cast<int>(Language::English))
            return QString::fromUtf16(row.english);
    }
    return {};
}

// Only the values 1 and 2 change. Any other value stays as it is, so the switch never moves into a
// known language from an unknown one.
void LanguageSwitch::toggle()
{
    if (language_ == static_cast<int>(Language::Polish))
        language_ = static_cast<int>(Language::English);
    else if (language_ == static_cast<int>(Language::English))
        language_ = static_cast<int>(Language::Polish);
}

// The button shows the other language's name, written in that language. Polish (1) gives
// "English", English (2) gives "Polski", and any other value gives an empty string.
QString LanguageSwitch::buttonCaption() const
{
    if (language_ == static_cast<int>(Language::Polish))
        return QStringLiteral("English");
    if (language_ == static_cast<int>(Language::English))
        return QStringLiteral("Polski");
    return {};
}

}  // namespace kavdex
