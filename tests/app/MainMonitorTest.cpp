/*
 * Runs "&Programuj" against the virtual module through the fixture's windows and checks that the
 * monitor opens afterwards, and that the toolbar's monitor button opens it too. The fixture
 * references are bound from the base's windows, and the session closer is declared last, so it is
 * destroyed first.
 */
#include "app/ProgramOnVirtualModule.h"
#include "support/SessionCloser.h"

#include "monitor/MonitorWindow.h"

#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

using namespace kavdex;

namespace {

// "&Programuj" on the virtual module, then the monitor that follows it.
class MainMonitorTest : public ProgramOnVirtualModule {
protected:
    MainWindow &form = windows->main();
    CommunicationWindow &comm = windows->communication();
    MonitorWindow &monitor = windows->monitor();
    // Built after comm, so it ends the communication session before the window references go away.
    SessionCloser closer{comm};
};

TEST_F(MainMonitorTest, ASuccessfulWriteOpensTheMonitorOnTheModulesStatus)
{
    form.writeClicked();
    ASSERT_EQ(comm.sessionResult(), 1);
    ASSERT_TRUE(monitor.isVisible());
    EXPECT_TRUE(monitor.isModal());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return monitor.memoHistoryText().contains(QStringLiteral("CALL FROM : ")); }, 20000));
    // The simulated clock must have moved less than 10000 ms by then.
    EXPECT_LT(simulatedMs->load(), 10000);
    EXPECT_TRUE(monitor.findChild<QLabel *>(QStringLiteral("ac"))->text().endsWith(QLatin1Char('V')));
    EXPECT_TRUE(monitor.findChild<QLabel *>(QStringLiteral("accu"))->text().endsWith(QLatin1Char('V')));
    EXPECT_EQ(monitor.findChild<QLabel *>(QStringLiteral("in1.state"))->toolTip(),
              QStringLiteral("Brak alarmu na wejściu"));
    // Any message box shown along the way fails the test and is printed.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainMonitorTest, TheMonitorButtonIsShownAndOpensTheMonitor)
{
    auto *button = form.findChild<QToolButton *>(QStringLiteral("monitorButton"));
    ASSERT_NE(button, nullptr);
    form.show();
    // Shown in the toolbar; on a narrow screen it may sit in the toolbar's overflow menu.
    auto *toolbar = form.findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    ASSERT_NE(toolbar, nullptr);
    const QList<QAction *> actions = toolbar->actions();
    const auto place = std::find_if(actions.begin(), actions.end(),
                                    [&](QAction *action) { return toolbar->widgetForAction(action) == button; });
    ASSERT_NE(place, actions.end());
    EXPECT_TRUE((*place)->isVisible());
    button->click();
    EXPECT_TRUE(monitor.isVisible());
}

}  // namespace
