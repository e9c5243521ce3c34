#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace kavdex {

// The editor's pages with their stored captions and the window height each sets.
struct MainPage {
    const char *name;
    const char16_t *caption;
    int windowHeight;  // 0: the page leaves the height alone
};

[[nodiscard]] std::span<const MainPage> mainPages();
[[nodiscard]] const MainPage *findMainPage(const QString &name);

inline constexpr const char *kServicePageName = "hiddenTab";
inline constexpr const char *kDiagnosticsPageName = "TabQES";

// The device family chosen at start, 1..4.
struct EditorFamilyInfo {
    int family;
    const char *radioButton;  // objectName in the selection window
    const char16_t *caption;  // the radio button's caption
    const char *ownPage;      // the page this family alone shows, or nullptr for the standard pages
    bool qebMode;
};

[[nodiscard]] std::span<const EditorFamilyInfo> editorFamilies();
// Unknown numbers fall back to family 1.
[[nodiscard]] const EditorFamilyInfo &editorFamilyInfo(int family);
// The pages whose tabs a family shows; the service and diagnostics pages are never among them.
[[nodiscard]] QStringList visiblePages(int family);

}  // namespace kavdex
