#include "support/PacedClock.h"
#include "support/SessionCloser.h"

#include "app/ProgramWindows.h"
#include "base/TickClock.h"
#include "link/Port.h"
#include "link/SessionRunner.h"
#include "sim/InProcessModule.h"
#include "sim/VirtualModule.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Runs of the whole program's windows that the leak checker watches: start-up, one
// configuration read and one minute of the monitor, each on the virtual module.

namespace kavdex {
namespace {

class LeakRunTest : public testing::Test {
protected:
    LeakRunTest()
    {
        options.portOverride = QLatin1String(kVirtualPortName);
        options.family = 1;
        options.settings = SettingsFile(dir.path(), dir.filePath(QStringLiteral("user")));
        windows = std::make_unique<ProgramWindows>(options);
        windows->communication().runner().setClockFactory([] { return std::make_unique<ManualClock>(); });
        windows->monitor().setLineClockFactory([now = simulatedMs] { return std::make_unique<PacedClock>(now); });
        windows->monitor().setErrorBox([this](const QString &text) { boxes += text; });
        module->setSettings(VirtualModuleSettings{});
    }

    QTemporaryDir dir;
    StartOptions options;
    std::unique_ptr<ProgramWindows> windows;
    std::shared_ptr<VirtualModule> module = inProcessModule();
    std::shared_ptr<std::atomic<qint64>> simulatedMs = std::make_shared<std::atomic<qint64>>(0);
    QStringList boxes;
};

TEST_F(LeakRunTest, StartUpShowsAndClosesTheMainWindow)
{
    MainWindow &form = windows->main();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.close());
}

TEST_F(LeakRunTest, OneConfigurationReadThroughTheCommunicationWindow)
{
    SessionCloser closer(windows->communication());
    windows->main().readClicked();
    EXPECT_EQ(windows->communication().sessionResult(), 1);
}

TEST_F(LeakRunTest, OneMinuteOfTheMonitorOnTheVirtualModule)
{
    constexpr qint64 kMinuteMs = 60 * 1000;
    module->setResetLine(true, 0);
    module->setResetLine(false, 0);
    MonitorWindow &monitor = windows->monitor();
    monitor.setPortName(QLatin1String(kVirtualPortName));
    monitor.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return simulatedMs->load() >= kMinuteMs; }, 30000));
    monitor.close();
    EXPECT_GT(monitor.core().log().loggedCount(), 0);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace kavdex
