/*
 * Checks the pure text helpers of the shell and the main page table. These cover the banner and
 * window caption, the status panel texts, the service log line, which pages each family shows and
 * the window height each page sets.
 */
#include "app/MainPages.h"
#include "app/ShellTexts.h"

#include <gtest/gtest.h>

using namespace kavdex;

TEST(ShellTexts, BannerCarriesTheVersionAndTheBuildLabel)
{
    const QString text = banner();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Kavdex-5.2.19 [5.2.19 "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u']'));
    // The caption appends the directory and file name, joined as given, inside " - [ " and " ]".
    EXPECT_EQ(windowCaption(text, QStringLiteral("/home/t/"), QStringLiteral("new.orv")),
              text + QStringLiteral(" - [ /home/t/new.orv ]"));
}

TEST(ShellTexts, VersionLabelIsTheCaptionUpToItsFirstBracket)
{
    // The result runs through the first closing bracket. Without one, the result is a null
    // QString.
    EXPECT_EQ(captionUpToFirstBracket(QStringLiteral("Kavdex-5.2.19 [x] - [ /a/b.orv ]")),
              QStringLiteral("Kavdex-5.2.19 [x]"));
    EXPECT_EQ(captionUpToFirstBracket(QStringLiteral("no bracket")), QString());
}

TEST(ShellTexts, StatusPanels)
{
    struct Case {
        const char *port;
        bool reverse;
        const char *expected;
    };
    for (const Case &c : {Case{"COM3", false, "Port: COM3 @115200 bps"},
                          Case{"/dev/ttyUSB0", true, "Port: /dev/ttyUSB0 @115200 bps/R"}}) {
        // The /R suffix appears only when reverse is set, and kBaudRate gives the 115200 shown.
        EXPECT_EQ(statusPortText(QLatin1String(c.port), kBaudRate, c.reverse), QLatin1String(c.expected));
    }
    // Each time field is zero-padded to two digits.
    EXPECT_EQ(statusTimeText(QTime(7, 5, 9)), QStringLiteral("07:05:09"));
    EXPECT_EQ(statusFamilyText(QStringLiteral("DARSO")), QStringLiteral("Wybrano: DARSO"));
    EXPECT_EQ(serviceLogLine(QTime(23, 0, 1), QStringLiteral("Start aplikacji")),
              QStringLiteral("23:00:01 Start aplikacji"));
}

TEST(MainPages, EachFamilyShowsItsPages)
{
    EXPECT_EQ(visiblePages(1),
              (QStringList{QStringLiteral("TabBaza"), QStringLiteral("TabPrywatne"), QStringLiteral("TabParametry"),
                           QStringLiteral("TabGPRS"), QStringLiteral("TabCentralka"), QStringLiteral("TabOpisy"),
                           QStringLiteral("TabAddOns")}));
    EXPECT_EQ(visiblePages(2), QStringList{QStringLiteral("TabFendrik")});
    EXPECT_EQ(visiblePages(3), QStringList{QStringLiteral("TabDarso")});
    EXPECT_EQ(visiblePages(4), QStringList{QStringLiteral("TabQEB")});
    EXPECT_TRUE(editorFamilyInfo(4).qebMode);
    // A family number such as 9 falls back to family 1.
    EXPECT_EQ(editorFamilyInfo(9).family, 1);
}

TEST(MainPages, ShowingAPageSetsTheWindowHeight)
{
    for (auto [name, height] :
         {std::pair{"TabBaza", 520}, std::pair{"TabParametry", 600}, std::pair{"TabPrywatne", 530},
          std::pair{"TabOpisy", 480}, std::pair{"TabCentralka", 580}, std::pair{"TabGPRS", 500},
          std::pair{"TabFendrik", 700}, std::pair{"TabDarso", 700}, std::pair{"hiddenTab", 530}}) {
        // findMainPage returns null for an unknown name, and the ASSERT stops the test before that
        // null is dereferenced.
        const MainPage *page = findMainPage(QLatin1String(name));
        ASSERT_NE(page, nullptr) << name;
        EXPECT_EQ(page->windowHeight, height) << name;
    }
}
