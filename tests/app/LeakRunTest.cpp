#include "app/ProgramOnVirtualModule.h"
#include "support/SessionCloser.h"

#include <QTest>

// Runs of the whole program's windows that the leak checker watches: start-up, one
// configuration read and one minute of the monitor, each on the virtual module.

namespace kavdex {
namespace {

using LeakRunTest = ProgramOnVirtualModule;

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
