#include "support/PacedClock.h"

#include "app/MainWindow.h"
#include "link/CommunicationWindow.h"
#include "link/Port.h"
#include "link/SessionRunner.h"
#include "monitor/MonitorWindow.h"
#include "monitor/TerminalWindow.h"
#include "sim/InProcessModule.h"
#include "sim/VirtualModule.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kavdex;

namespace {

// "&Programuj" on the virtual module, then the monitor that follows it.
class MainMonitorTest : public testing::Test {
protected:
    MainMonitorTest()
    {
        options.portOverride = QLatin1String(kVirtualPortName);
        options.family = 1;
        options.settings = SettingsFile(dir.path(), dir.filePath(QStringLiteral("user")));
        form = std::make_unique<MainWindow>(options);
        comm = std::make_unique<CommunicationWindow>(form.get());
        comm->runner().setClockFactory([] { return std::make_unique<ManualClock>(); });
        form->setCommunicationWindow(comm.get());
        form->applyFamily(1);
        monitor.setLineClockFactory([now = simulatedMs] { return std::make_unique<PacedClock>(now); });
        monitor.setErrorBox([this](const QString &text) { boxes += text; });
        form->setMonitorWindow(&monitor);
        // The communication window waits for "&Zamknij" once its session has ended.
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            auto *close = comm->findChild<QPushButton *>(QStringLiteral("CloseButton"));
            if (comm->isVisible() && close && close->isEnabled())
                close->click();
        });
        closer.start();
    }
    ~MainMonitorTest() override { monitor.close(); }

    QTemporaryDir dir;
    StartOptions options;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<CommunicationWindow> comm;
    std::shared_ptr<std::atomic<qint64>> simulatedMs = std::make_shared<std::atomic<qint64>>(0);
    TerminalWindow terminal;
    MonitorWindow monitor{terminal};
    QStringList boxes;
    QTimer closer;
};

TEST_F(MainMonitorTest, ASuccessfulWriteOpensTheMonitorOnTheModulesStatus)
{
    form->writeClicked();
    ASSERT_EQ(comm->sessionResult(), 1);
    ASSERT_TRUE(monitor.isVisible());
    EXPECT_TRUE(monitor.isModal());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return monitor.memoHistoryText().contains(QStringLiteral("CALL FROM : ")); }, 20000));
    EXPECT_LT(simulatedMs->load(), 10000);
    EXPECT_TRUE(monitor.findChild<QLabel *>(QStringLiteral("ac"))->text().endsWith(QLatin1Char('V')));
    EXPECT_TRUE(monitor.findChild<QLabel *>(QStringLiteral("accu"))->text().endsWith(QLatin1Char('V')));
    EXPECT_EQ(monitor.findChild<QLabel *>(QStringLiteral("in1.state"))->toolTip(),
              QStringLiteral("Brak alarmu na wejściu"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainMonitorTest, TheMonitorButtonIsShownAndOpensTheMonitor)
{
    auto *button = form->findChild<QToolButton *>(QStringLiteral("monitorButton"));
    ASSERT_NE(button, nullptr);
    form->show();
    // Shown in the toolbar; on a narrow screen it may sit in the toolbar's overflow menu.
    auto *toolbar = form->findChild<QToolBar *>(QStringLiteral("ToolBar1"));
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
