/*
 * Holds the fixed tables of main-window tabs and editor families, with lookups by name and by
 * number. Each tab has an objectName, a caption and a window height; each family has its number, a
 * radio-button name, a caption, an optional own tab and a mode flag. visiblePages works out from
 * these which tabs a family shows.
 */
#include "app/MainPages.h"

#include <array>

namespace kavdex {

namespace {

// A height of 0 means showPage leaves the window height unchanged for that tab.
constexpr std::array kPages{
    MainPage{"TabBaza", u"Wejścia + SMS/CLIP (Baza)", 520},
    MainPage{"TabPrywatne", u"SMS/CLIP (Prywatne)", 530},
    MainPage{"TabParametry", u"Parametry", 600},
    MainPage{"TabGPRS", u"GPRS/DTMF", 500},
    MainPage{"TabCentralka", u"Centralka/Wyjścia", 580},
    MainPage{"TabOpisy", u"Opisy", 480},
    MainPage{"TabAddOns", u"Dodatki", 0},
    MainPage{"TabFendrik", u"Fendrik", 700},
    MainPage{"TabDarso", u"DARSO", 700},
    MainPage{"TabQEB", u"Telmo", 0},
    MainPage{"hiddenTab", u"HT", 530},
    MainPage{"TabQES", u"QES", 0},
};

// The tabs that a family without its own tab shows.
constexpr std::array kStandardPages{"TabBaza",      "TabPrywatne", "TabParametry", "TabGPRS",
                                    "TabCentralka", "TabOpisy",    "TabAddOns"};

constexpr std::array kFamilies{
    EditorFamilyInfo{1, "RadioButton1Varno",
                     u"Varno-5 / Varno-5 DTMF / Zefi / Zefi-5 / Zefi LTE / Lupo / Lupo-5 / Lupo LTE / Kelt", nullptr,
                     false},
    EditorFamilyInfo{2, "RadioButton2Fendrik", u"Fendrik", "TabFendrik", false},
    EditorFamilyInfo{3, "RadioButton3Darso", u"DARSO", "TabDarso", false},
    EditorFamilyInfo{4, "RadioButton4QEB", u"Telmo", "TabQEB", true},
};

}  // namespace

std::span<const MainPage> mainPages()
{
    return kPages;
}

const MainPage *findMainPage(const QString &name)
{
    for (const MainPage &page : kPages) {
        if (name == QLatin1String(page.name))
            return &page;
    }
    return nullptr;
}

std::span<const EditorFamilyInfo> editorFamilies()
{
    return kFamilies;
}

const EditorFamilyInfo &editorFamilyInfo(int family)
{
    for (const EditorFamilyInfo &info : kFamilies) {
        if (info.family == family)
            return info;
    }
    // An unknown family number falls back to the first entry, family 1.
    return kFamilies.front();
}

QStringList visiblePages(int family)
{
    const EditorFamilyInfo &info = editorFamilyInfo(family);
    // A family with its own tab shows only that tab; family 3 gets just its tab. Family 1 has none
    // and gets the seven standard tabs.
    if (info.ownPage)
        return {QLatin1String(info.ownPage)};
    QStringList pages;
    for (const char *name : kStandardPages)
        pages.append(QLatin1String(name));
    return pages;
}

}  // namespace kavdex
