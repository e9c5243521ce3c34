/*
 * Builds a MainWindow from StartOptions whose settings point at a fresh temporary directory, which
 * can be seeded with a KAVDEX2.INI, and checks what the window shows. The checks cover the first
 * lines of the service log, the status panels, the title, which pages each family shows, captions
 * in both languages and the opening size for each family. The helpers read label and tool button
 * texts by objectName, so the tests depend on those child names.
 */
#include "app/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // The INI is written only for non-null bytes. Both {} and QByteArray() are null, so those
    // tests start with no settings file at all. The user path given as the second SettingsFile
    // argument lies in the same temporary directory.
    StartOptions optionsWithSettings(const QByteArray &iniBytes)
    {
        if (!iniBytes.isNull()) {
            QFile file(dir_.filePath(QStringLiteral("KAVDEX2.INI")));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(iniBytes);
        }
        StartOptions options;
        options.settings = SettingsFile(dir_.path(), dir_.filePath(QStringLiteral("user")));
        return options;
    }

    static QString panel(const MainWindow &form, int i)
    {
        return form.findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(i))->text();
    }
    static QString button(const MainWindow &form, const char *name)
    {
        return form.findChild<QToolButton *>(QLatin1String(name))->text();
    }

    // Each test gets its own directory, which is removed with the fixture, so settings written by
    // one test never reach another.
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(MainWindowTest, WithoutThePortKeyTheLogStartsWithStartAndCom1)
{
    // Only an unrelated key is present, so the port falls back to COM1.
    MainWindow form(optionsWithSettings("[SETTINGS]\r\nother=1\r\n"));
    const QStringList lines = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText().split(u'\n');
    ASSERT_GE(lines.size(), 2);
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d "));
    EXPECT_TRUE(time.match(lines[0]).hasMatch());
    // mid(9) skips the eight characters of the hh:mm:ss stamp matched above and the space after
    // it.
    EXPECT_EQ(lines[0].mid(9), QStringLiteral("Start aplikacji"));
    EXPECT_EQ(lines[1].mid(9), QStringLiteral("COM1"));
    EXPECT_EQ(panel(form, 1), QStringLiteral("Port: COM1 @115200 bps"));
    EXPECT_EQ(panel(form, 2), QStringLiteral("Kavdex-5 universal"));
    // With no file opened, the title ends with the default name new.orv inside the path brackets.
    EXPECT_TRUE(form.windowTitle().endsWith(QDir::separator() + QStringLiteral("new.orv ]")));
}

TEST_F(MainWindowTest, PortFromTheSettingsFileAndTheReverseResetMark)
{
    // The section is written in lower case and the key in upper case, and the port is still found.
    MainWindow form(optionsWithSettings("[settings]\r\nPORT=/dev/ttyUSB1\r\n"));
    EXPECT_EQ(form.comPortName(), QStringLiteral("/dev/ttyUSB1"));
    // The reverse-reset flag adds the /R suffix to the port panel.
    form.setReverseReset(true);
    EXPECT_EQ(panel(form, 1), QStringLiteral("Port: /dev/ttyUSB1 @115200 bps/R"));
}

TEST_F(MainWindowTest, DoubleClickClearsTheServiceLog)
{
    MainWindow form(optionsWithSettings({}));
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    ASSERT_FALSE(memo->toPlainText().isEmpty());
    // The double click goes to the memo's viewport, which is the widget that receives mouse
    // events, and it empties the log.
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(MainWindowTest, EachFamilyShowsOnlyItsPages)
{
    MainWindow form(optionsWithSettings({}));
    // Family 3 shows the DARSO page alone among those listed, names it in status panel 3 and
    // leaves QEB mode off.
    form.applyFamily(3);
    EXPECT_TRUE(form.isPageTabVisible(QStringLiteral("TabDarso")));
    EXPECT_EQ(form.pageCaption(QStringLiteral("TabDarso")), QStringLiteral("DARSO"));
    for (const char *hidden : {"TabBaza", "TabAddOns", "TabFendrik", "TabQEB", "hiddenTab", "TabQES"})
        EXPECT_FALSE(form.isPageTabVisible(QLatin1String(hidden))) << hidden;
    EXPECT_EQ(panel(form, 3), QStringLiteral("Wybrano: DARSO"));
    EXPECT_FALSE(form.qebMode());

    // Switching from family 3 to family 4 turns QEB mode on and gives the TabQEB page its own
    // caption.
    form.applyFamily(4);
    EXPECT_TRUE(form.qebMode());
    EXPECT_EQ(form.pageCaption(QStringLiteral("TabQEB")), QStringLiteral("Telmo"));

    // Going back to family 1 must hide the DARSO page again while hiddenTab stays hidden.
    form.applyFamily(1);
    EXPECT_TRUE(form.isPageTabVisible(QStringLiteral("TabBaza")));
    EXPECT_TRUE(form.isPageTabVisible(QStringLiteral("TabAddOns")));
    EXPECT_FALSE(form.isPageTabVisible(QStringLiteral("TabDarso")));
    EXPECT_FALSE(form.isPageTabVisible(QStringLiteral("hiddenTab")));
    EXPECT_EQ(form.editorFamily(), 1);
}

TEST_F(MainWindowTest, CaptionsComeFromTheLanguageTableAndToggleBack)
{
    MainWindow form(optionsWithSettings({}));
    // The window starts with the Polish captions. The language button names the other language and
    // is not visible in the window.
    EXPECT_EQ(button(form, "newConfig"), QStringLiteral("Nowy"));
    EXPECT_EQ(form.pageCaption(QStringLiteral("TabBaza")), QStringLiteral("WEJŚCIA + SMS/CLIP (BAZA)"));
    EXPECT_EQ(button(form, "langButton"), QStringLiteral("English"));
    EXPECT_FALSE(form.findChild<QToolButton *>(QStringLiteral("langButton"))->isVisibleTo(&form));

    // Each call swaps every caption, so two calls return to the starting captions, including the
    // language button's own.
    form.switchLanguageClicked();
    EXPECT_EQ(button(form, "newConfig"), QStringLiteral("New"));
    EXPECT_EQ(button(form, "clearPassButton"), QStringLiteral("Clear pass"));
    EXPECT_EQ(form.pageCaption(QStringLiteral("TabCentralka")), QStringLiteral("ALARMS/OUTPUTS"));
    EXPECT_EQ(button(form, "langButton"), QStringLiteral("Polski"));

    form.switchLanguageClicked();
    EXPECT_EQ(button(form, "newConfig"), QStringLiteral("Nowy"));
    EXPECT_EQ(form.pageCaption(QStringLiteral("TabBaza")), QStringLiteral("WEJŚCIA + SMS/CLIP (BAZA)"));
    EXPECT_EQ(button(form, "langButton"), QStringLiteral("English"));
}

TEST_F(MainWindowTest, NoFamilyOpensTheWindowLargerThanTheScreen)
{
    // The family is set through StartOptions before construction rather than through applyFamily,
    // so the size checked is the one the window opens with. processEvents lets pending layout work
    // finish before the size is read.
    for (int family = 1; family <= 4; ++family) {
        StartOptions options = optionsWithSettings(QByteArray());
        options.family = family;
        MainWindow form(options);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        // availableGeometry leaves out the screen's reserved areas, so the bound is the space a
        // window can actually use.
        const QSize screen = form.screen()->availableGeometry().size();
        EXPECT_LE(form.width(), screen.width()) << family;
        EXPECT_LE(form.height(), screen.height()) << family;
    }
}
