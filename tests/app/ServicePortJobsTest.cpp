/*
 * Runs the service page's reset and echo actions on a MainWindow whose port jobs use a
 * ManualClock, then checks the service log text. Each run waits for the job runner's finished
 * signal before reading the log. One case resets the virtual module on port sim. The other points
 * the port at a path that does not exist.
 */
#include "app/MainWindow.h"
#include "app/ModuleReset.h"
#include "base/TickClock.h"
#include "link/PortJobRunner.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// The service page's reset and echo work on their own thread; the log shows what happened.
class ServicePortJobsTest : public ::testing::Test {
protected:
    ServicePortJobsTest()
    {
        StartOptions options;
        options.settings = SettingsFile(dir_.path(), dir_.filePath(QStringLiteral("user")));
        window_ = std::make_unique<MainWindow>(options);
        // Each job gets a fresh ManualClock from this factory instead of real time.
        window_->portJobs().setClockFactory([] { return std::make_unique<ManualClock>(); });
    }

    QString runAndLog(void (MainWindow::*action)())
    {
        // The spy is connected before the action starts, so a job that finishes at once is not
        // missed. processEvents then delivers log lines queued from the job's thread before the
        // memo is read.
        QSignalSpy done(&window_->portJobs(), &PortJobRunner::finished);
        (window_.get()->*action)();
        EXPECT_TRUE(done.wait(5000));
        QCoreApplication::processEvents();
        return window_->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
    }

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace

TEST_F(ServicePortJobsTest, ResetOnTheVirtualModuleLogsTheResetLine)
{
    window_->setComPortName(QStringLiteral("sim"));
    EXPECT_TRUE(runAndLog(&MainWindow::resetModuleClicked).contains(QLatin1String(kResetLogLine)));
}

TEST_F(ServicePortJobsTest, APortThatCannotOpenIsReportedInTheLog)
{
    const QString missing = dir_.filePath(QStringLiteral("no-such-tty"));
    window_->setComPortName(missing);
    for (auto action : {&MainWindow::resetModuleClicked, &MainWindow::echoClicked}) {
        const QString log = runAndLog(action);
        EXPECT_FALSE(log.contains(QLatin1String(kResetLogLine)));
        // Both actions log the missing path followed by the expected phrase, and neither logs the
        // reset line.
        EXPECT_TRUE(log.contains(missing + QStringLiteral(" nie istnieje"))) << log.toStdString();
    }
}
