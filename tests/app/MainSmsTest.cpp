/*
 * Drives the CFG->SMS path from the main window: the SMS manager, the modem window and the
 * communication window, against the process's virtual module. The fixture gives the module
 * firmware with modem mode, a SIM that needs a PIN, and a configuration with "1357" at offset 35.
 * A 20 ms timer answers whichever modal window is showing. It closes the communication window once
 * it may, fills in and sends from the modem window, or runs the test's managerStep while the
 * manager shows. The tests check which SMS the module receives and whether the port is still held
 * after the manager closes.
 */
#include "app/MainWindow.h"

#include "base/TickClock.h"
#include "config/ConfigImage.h"
#include "link/CommunicationWindow.h"
#include "link/ModemWindow.h"
#include "link/Port.h"
#include "link/SessionRunner.h"
#include "sim/InProcessModule.h"
#include "sim/VirtualModule.h"
#include "tools/SmsManagerWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kavdex {
namespace {

// The longest real time a test waits for the manager to close.
constexpr int kLimitMs = 30000;

StartOptions startOptions(const QTemporaryDir &dir)
{
    StartOptions options;
    // Sends the main window's port to the virtual module, and roots its settings in the test's
    // directory.
    options.portOverride = QLatin1String(kVirtualPortName);
    options.family = 1;
    options.settings = SettingsFile(dir.path(), dir.filePath(QStringLiteral("user")));
    return options;
}

// The SMS manager, the modem window and the communication window from the main window, against
// the process's virtual module with firmware that has modem mode.
class MainSmsTest : public ::testing::Test {
protected:
    MainSmsTest()
    {
        LoaderSettings settings;
        settings.identity.firmwareVersion[0] = 10;
        settings.identity.firmwareVersion[1] = 1;
        module->setLoaderSettings(settings);
        // The SIM asks for PIN "2580", the same PIN the driver types into the modem window.
        module->setModemSwitches({.sim = SimCardState::PinRequired, .pin = QStringLiteral("2580")});
        ModuleMemories memories = module->memories();
        ConfigImage moduleImage;
        moduleImage.setText(35, 4, QStringLiteral("1357"));
        // Only the first kConfigSize bytes of external memory are replaced, so a read from the
        // module gives the main window "1357" at offset 35.
        memories.external.replace(0, ConfigImage::kConfigSize, moduleImage.configBytes());
        module->setMemories(memories);

        comm.runner().setClockFactory([] { return std::make_unique<ManualClock>(); });
        form.setCommunicationWindow(&comm);
        form.setSmsWindows(&manager, &modem);
        form.applyFamily(1);
        // Every modal window on the way is answered by this timer.
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, [this] { drive(); });
        driver.start();
    }
    // The module is shared by the whole process, so its loader settings are reset for the tests
    // that follow.
    ~MainSmsTest() override { module->setLoaderSettings(LoaderSettings{}); }

    void drive()
    {
        auto *close = comm.findChild<QPushButton *>(QStringLiteral("CloseButton"));
        if (comm.isVisible()) {
            // The close button is clicked only once it is enabled, so the session runs to its end
            // first.
            if (close->isEnabled())
                close->click();
        } else if (modem.isVisible()) {
            modem.findChild<QLineEdit *>(QStringLiteral("EditModemPin"))->setText(QStringLiteral("2580"));
            modem.findChild<QLineEdit *>(QStringLiteral("EditModemTargetPhone"))->setText(QStringLiteral("600700800"));
            // Sending is posted instead of clicked here, so any event loop it opens does not run
            // inside the driver's own timer call.
            QTimer::singleShot(0, modem.findChild<QPushButton *>(QStringLiteral("sendButton")), &QPushButton::click);
        } else if (manager.isVisible() && managerStep) {
            managerStep();
        }
    }
    // What the test does once the manager shows (and again after each send), until it closes it.
    std::function<void()> managerStep;

    // Declared first: the form is built from dir, comm takes the form as parent and modem takes
    // comm, so this order keeps each one built before its users.
    std::shared_ptr<VirtualModule> module = inProcessModule();
    QTemporaryDir dir;
    MainWindow form{startOptions(dir)};
    CommunicationWindow comm{&form};
    SmsManagerWindow manager{&form};
    ModemWindow modem{comm, &form};
    QTimer driver;
};

TEST_F(MainSmsTest, CfgToSmsDoubleClickedRowIsSentThroughTheModuleAndClosingFreesThePort)
{
    // Reads the module first, so the configuration the manager turns into SMS comes from the
    // module.
    form.readClicked();
    ASSERT_EQ(comm.sessionResult(), 1);
    auto *toolButton = form.findChild<QToolButton *>(QStringLiteral("ToolButton12"));
    ASSERT_NE(toolButton, nullptr);
    EXPECT_EQ(toolButton->text(), QStringLiteral("CFG->SMS"));
    auto *toolbar = qobject_cast<QToolBar *>(toolButton->parentWidget());
    ASSERT_NE(toolbar, nullptr);
    const QList<QAction *> actions = toolbar->actions();
    const auto action = std::find_if(actions.begin(), actions.end(),
                                     [&](QAction *a) { return toolbar->widgetForAction(a) == toolButton; });
    ASSERT_NE(action, actions.end());
    EXPECT_TRUE((*action)->isVisible());

    const size_t before = module->sentSms().size();
    bool sent = false;
    managerStep = [&] {
        // Second call, after the send: the port must still be held while the manager is open, and
        // rejecting the manager ends the test's wait.
        if (sent) {
            EXPECT_TRUE(comm.runner().lineKept());
            manager.reject();
            return;
        }
        sent = true;
        auto *grid = manager.findChild<QTableWidget *>(QStringLiteral("SMSGrid"));
        const QList<QTableWidgetItem *> found = grid->findItems(QStringLiteral("Numer obiektu"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        grid->scrollToItem(found.first());
        const QPoint centre = grid->visualItemRect(found.first()).center();
        // The double click opens the modem window's own event loop: it must not run inside the driver.
        QTimer::singleShot(0, grid, [grid, centre] {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
        });
    };
    QTimer::singleShot(0, toolButton, &QToolButton::click);
    // Succeeds once the row was sent and the manager has closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent && !manager.isVisible(); }, kLimitMs));

    // "1357" at offset 35, worked by hand: address ABJ, data DBDDDFDH, check letter B.
    ASSERT_EQ(module->sentSms().size(), before + 1);
    EXPECT_EQ(module->sentSms().back(), (SentSms{QStringLiteral("600700800"), QStringLiteral("*PBABJDBDDDFDH")}));
    EXPECT_EQ(modem.smsText(), QStringLiteral("*PBABJDBDDDFDH"));
    // Closing the manager closed the port the SMS went through.
    EXPECT_FALSE(comm.runner().lineKept());
    // Attaching succeeds only because closing the manager let go of the port. Detaching hands it
    // back.
    ASSERT_TRUE(module->attach());
    module->detach();
}

TEST_F(MainSmsTest, APortThatDoesNotOpenIsReportedAndNoModemWindowShows)
{
    // A port path inside the temporary directory that no device backs, so opening it fails.
    comm.setPortName(dir.filePath(QStringLiteral("ttyNONE")));
    QString shown;
    modem.setErrorBox([&shown](QWidget *, const QString &text) { shown = text; });
    modem.offer(QStringLiteral("*R"));
    EXPECT_EQ(shown, QStringLiteral("Błąd otwarcia portu : ") + dir.filePath(QStringLiteral("ttyNONE")));
    // After the failed open, no line is kept.
    EXPECT_FALSE(comm.runner().lineKept());
}

}  // namespace
}  // namespace kavdex
