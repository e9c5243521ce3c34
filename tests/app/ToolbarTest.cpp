/*
 * Checks the main toolbar of a family 1 window. It cannot be hidden, moved or floated. Each of six
 * buttons has an icon, text beside the icon, a tooltip naming its shortcut, and a shortcut that
 * clicks it only while the button is enabled. A last test checks that installPolishQtTexts gives
 * Qt's own message box buttons Polish text.
 */
#include "app/MainWindow.h"
#include "app/QtTranslations.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

class ToolbarTest : public ::testing::Test {
protected:
    ToolbarTest()
    {
        StartOptions options;
        options.settings = SettingsFile(dir_.path(), dir_.filePath(QStringLiteral("user")));
        window_ = std::make_unique<MainWindow>(options);
        window_->applyFamily(1);
    }

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace

TEST_F(ToolbarTest, TheToolbarCannotBeHiddenOrMoved)
{
    auto *toolbar = window_->findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    ASSERT_NE(toolbar, nullptr);
    // A null popup menu removes the right-click list of toolbars, and the disabled toggle action
    // closes the remaining way to hide the bar.
    EXPECT_EQ(window_->createPopupMenu(), nullptr);
    EXPECT_EQ(toolbar->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_FALSE(toolbar->isMovable());
    EXPECT_FALSE(toolbar->isFloatable());
    EXPECT_FALSE(toolbar->toggleViewAction()->isEnabled());
}

TEST_F(ToolbarTest, EachShortcutClicksItsButtonAndItsTooltipNamesIt)
{
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    const struct {
        const char *button;
        QKeySequence keys;
    } cases[] = {
        {"newConfig", QKeySequence(QStringLiteral("Ctrl+N"))},
        {"openFileButton", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"saveFileButton", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"ReadButton", QKeySequence(QStringLiteral("Ctrl+R"))},
        {"writeButton", QKeySequence(QStringLiteral("Ctrl+P"))},
        {"historyButton", QKeySequence(QStringLiteral("Ctrl+H"))},
    };
    for (const auto &entry : cases) {
        auto *button = window_->findChild<QToolButton *>(QLatin1String(entry.button));
        ASSERT_NE(button, nullptr) << entry.button;
        EXPECT_FALSE(button->icon().isNull()) << entry.button;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << entry.button;
        // The tooltip is compared with the shortcut in native text, as the platform displays it.
        EXPECT_TRUE(button->toolTip().contains(entry.keys.toString(QKeySequence::NativeText))) << entry.button;
        // The button is disabled so that the click reaches no session or dialog.
        QSignalSpy clicks(button, &QToolButton::clicked);
        button->setEnabled(false);
        QTest::keySequence(window_.get(), entry.keys);
        EXPECT_EQ(clicks.count(), 0) << entry.button << " clicked while disabled";
        button->setEnabled(true);
        // Only the window's own connections are removed, so the spy stays connected and counts the
        // shortcut's click while none of the window's handlers run.
        QObject::disconnect(button, &QToolButton::clicked, window_.get(), nullptr);
        QTest::keySequence(window_.get(), entry.keys);
        EXPECT_EQ(clicks.count(), 1) << entry.button;
    }
}

TEST(QtTexts, QuestionBoxesSpeakPolish)
{
    // The translations are installed on the running application and the call must report success
    // before the box is built.
    ASSERT_TRUE(installPolishQtTexts(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("?"), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Anuluj"));
}
