/*
 * Clicks the editor buttons that open the line capture, module terminal and label printer windows,
 * each of which is injected into the MainWindow so the test holds it. The click does not return
 * while the tool window runs. Each test therefore queues a zero-delay timer before clicking; the
 * timer fires inside that window's event loop, drives the window and closes it with reject. The
 * checks after the click then see the closed window. All of these windows work on port sim of the
 * in-process virtual module.
 */
#include "app/MainWindow.h"
#include "base/TickClock.h"
#include "link/PortClaims.h"
#include "sim/InProcessModule.h"
#include "sim/VirtualModule.h"
#include "tools/LabelPrinterWindow.h"
#include "tools/LineCaptureWindow.h"
#include "tools/ModuleTerminalWindow.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// The buttons of the editor pages and the service page that open the service tools' windows.
class ServiceToolWindowsTest : public ::testing::Test {
protected:
    ServiceToolWindowsTest()
    {
        StartOptions options;
        options.settings = SettingsFile(dir_.path(), dir_.filePath(QStringLiteral("user")));
        window_ = std::make_unique<MainWindow>(options);
        window_->setComPortName(QStringLiteral("sim"));
    }

    void click(const char *name)
    {
        // ASSERT_NE inside a void helper returns only from the helper, so the test goes on with
        // the failure already recorded.
        auto *button = qobject_cast<QPushButton *>(window_->editorWidget(QLatin1String(name)));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace

TEST_F(ServiceToolWindowsTest, LineTestButtonCapturesOnTheMainPortAndClosesItAfterwards)
{
    // The in-process module is shared by the whole process, so the firmware switch is turned off
    // again after the click for the tests that follow.
    VirtualModuleSettings settings = inProcessModule()->settings();
    settings.lineTestFirmware = true;
    inProcessModule()->setSettings(settings);
    LineCaptureWindow capture;
    capture.stream().setClockFactory([] { return std::make_unique<ManualClock>(); });
    window_->setLineCaptureWindow(&capture);
    bool captured = false;
    QTimer::singleShot(0, &capture, [&] {
        // Waits up to 10 s for the first captured samples, then checks that the capture window
        // holds the port claim under its own title while it runs.
        captured = QTest::qWaitFor([&] { return capture.capture().count() > 0; }, 10000);
        EXPECT_EQ(PortClaims::holder(QStringLiteral("sim")), capture.windowTitle());
        capture.reject();
    });
    click("Button7");
    settings.lineTestFirmware = false;
    inProcessModule()->setSettings(settings);
    EXPECT_TRUE(captured);
    // After closing, the title shows the line-test firmware's banner, the stream has stopped and
    // no window holds the claim on sim.
    EXPECT_EQ(capture.windowTitle(), QStringLiteral("LUPO TIP-RING TEST v1.0 (22050Hz)"));
    EXPECT_FALSE(capture.stream().isRunning());
    EXPECT_TRUE(PortClaims::holder(QStringLiteral("sim")).isEmpty());
}

TEST_F(ServiceToolWindowsTest, ServicePageOpensTheModuleTerminalOnTheMainPortAndTheLabelPrinter)
{
    ModuleTerminalWindow terminal;
    terminal.stream().setClockFactory([] { return std::make_unique<ManualClock>(); });
    window_->setModuleTerminalWindow(&terminal);
    bool ready = false;
    QTimer::singleShot(0, &terminal, [&] {
        // openClicked comes before the wait so that the terminal opens its port and can reach
        // Ready.
        terminal.openClicked();
        ready = QTest::qWaitFor([&] { return terminal.state() == ModuleTerminalState::Ready; }, 10000);
        terminal.reject();
    });
    click("Button9");
    EXPECT_TRUE(ready);
    EXPECT_EQ(terminal.stream().portName(), QStringLiteral("sim"));
    // reject leaves the stream named after the main window's port but puts the terminal in the
    // Closed state.
    EXPECT_EQ(terminal.state(), ModuleTerminalState::Closed);

    LabelPrinterWindow printer;
    // The fixed source lists one printer, Office, and names it again as the second member. The
    // test expects that name back as the selection, without touching the system's printers.
    printer.setPrinterSource([] {
        return LabelPrinterWindow::Printers{{QStringLiteral("Office")}, QStringLiteral("Office")};
    });
    window_->setLabelPrinterWindow(&printer);
    QString selected;
    QTimer::singleShot(0, &printer, [&] {
        selected = printer.selectedPrinter();
        printer.reject();
    });
    click("ButtonLabelPrinter");
    EXPECT_EQ(selected, QStringLiteral("Office"));
}
