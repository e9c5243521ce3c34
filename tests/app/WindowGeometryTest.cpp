#include "app/MainPages.h"
#include "app/ProgramWindows.h"
#include "base/TickClock.h"
#include "link/Port.h"
#include "link/SessionRunner.h"
#include "sim/InProcessModule.h"

#include "support/LayoutFaults.h"
#include "support/SessionCloser.h"

#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// Every window of the program on the small screen, after a configuration read from the
// virtual module: nothing cut off, nothing over anything else, nothing out of the screen.
class WindowGeometryTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        options_.portOverride = QLatin1String(kVirtualPortName);
        options_.family = GetParam();
        options_.settings = SettingsFile(dir_.path(), dir_.filePath(QStringLiteral("user")));
        windows_ = std::make_unique<ProgramWindows>(options_);
        useSampleConfigurationOf(editorFamilyFromInt(GetParam()));
        windows_->communication().runner().setClockFactory([] { return std::make_unique<ManualClock>(); });
        windows_->main().show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return windows_->main().editorFamily() == GetParam(); }));
        SessionCloser closer(windows_->communication());
        windows_->main().readClicked();
        ASSERT_EQ(windows_->communication().sessionResult(), 1);
    }

    void TearDown() override
    {
        if (windows_)
            windows_->main().document().takeSnapshot();
    }

    // The faults one a line, empty when there are none.
    [[nodiscard]] static std::string faultsOf(QWidget &window)
    {
        QTest::qWait(10);
        return layoutFaults(window, window.screen()->availableGeometry().size()).join(QLatin1Char('\n')).toStdString();
    }

    QTemporaryDir dir_;
    StartOptions options_;
    std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace

TEST_P(WindowGeometryTest, EveryEditorPageFitsTheScreenWithNothingCutOrOverlapping)
{
    MainWindow &form = windows_->main();
    auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    ASSERT_NE(pages, nullptr);
    for (int index = 0; index < pages->count(); ++index) {
        // The service and diagnostics pages too: the technician opens them by key sequence.
        const QString name = pages->widget(index)->objectName();
        if (name == QLatin1String(kServicePageName) || name == QLatin1String(kDiagnosticsPageName))
            pages->setTabVisible(index, true);
        if (!pages->isTabVisible(index))
            continue;
        pages->setCurrentIndex(index);
        EXPECT_EQ(faultsOf(form), "") << name.toStdString();
    }
}

TEST_P(WindowGeometryTest, EveryOtherWindowFitsTheScreenWithNothingCutOrOverlapping)
{
    ProgramWindows &w = *windows_;
    // The monitor watches the module while it is shown; a box would wait for a click.
    QStringList boxes;
    w.monitor().setErrorBox([&boxes](const QString &text) { boxes << text; });
    w.monitor().setPortName(QLatin1String(kVirtualPortName));
    w.monitor().setQebMode(w.main().qebMode());
    w.main().findChild<HistoryWindow *>()->setQebMode(w.main().qebMode());
    // Every window the program has besides the main window, those added later too.
    for (QDialog *window : w.main().findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
        window->show();
        EXPECT_EQ(faultsOf(*window), "") << window->objectName().toStdString();
        window->close();
    }
    EXPECT_EQ(boxes, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Families, WindowGeometryTest, testing::Values(1, 2, 3, 4));
