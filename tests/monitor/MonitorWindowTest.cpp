/*
 * Drives MonitorWindow and TerminalWindow as a user would. The monitor tests run the window
 * against the in-process virtual module on port "sim". Its line clocks advance a shared counter of
 * simulated milliseconds, and its error box only records its text. Each test waits with
 * QTest::qWaitFor for the line to bring the expected display. The terminal tests give
 * TerminalWindow a host that records each write and logged line instead of reaching a port, and
 * PortClaims shows that the window holds its port only while shown.
 */
#include "support/PacedClock.h"

#include "link/PortClaims.h"
#include "monitor/MonitorWindow.h"
#include "monitor/ServerUpload.h"
#include "monitor/UploadWindow.h"
#include "monitor/TerminalWindow.h"
#include "sim/InProcessModule.h"
#include "sim/VirtualModule.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kavdex {
namespace {

// The monitor on the in-process virtual module, its line on simulated time.
class MonitorWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The module of this process is shared between tests: each starts from a reset.
        module->setSettings(VirtualModuleSettings{});
        // The reset line is set and then cleared, so each test begins clear of whatever reset
        // state the last test left, such as the hold after a wrong PIN.
        module->setResetLine(true, 0);
        module->setResetLine(false, 0);
        window.setPortName(QStringLiteral("sim"));
        // Each line clock the window makes shares the simulatedMs counter through the captured
        // pointer, so a test can read how much simulated time its wait took.
        window.setLineClockFactory([now = simulatedMs] { return std::make_unique<PacedClock>(now); });
        // Error boxes are recorded rather than shown, so no modal box blocks a test, and each test
        // can count and read them.
        window.setErrorBox([this](const QString &text) { boxes += text; });
    }
    void TearDown() override
    {
        // Closing ends the window's session before the next test reuses the shared module; the
        // reset line is then cleared again.
        window.close();
        module->setResetLine(false, 0);
    }
    QString label(const char *name) const { return window.findChild<QLabel *>(QLatin1String(name))->text(); }

    std::shared_ptr<VirtualModule> module = inProcessModule();
    std::shared_ptr<std::atomic<qint64>> simulatedMs = std::make_shared<std::atomic<qint64>>(0);
    TerminalWindow terminal;
    // Declared after terminal, so the terminal exists when the window takes it and is destroyed
    // only after the window.
    MonitorWindow window{terminal};
    QStringList boxes;
};

TEST_F(MonitorWindowTest, ShowsASnapshotAndACallWithinSecondsOfSimulatedTime)
{
    window.show();
    // The terminal opens with the monitor and stays open after the display is cleared.
    window.clearDisplayClicked();
    EXPECT_TRUE(terminal.isVisible());
    // Up to twenty seconds of real time are allowed, but the call must appear before ten simulated
    // seconds have passed on the line clocks.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window.memoHistoryText().contains(QStringLiteral("CALL FROM : +48600100200")); }, 20000));
    EXPECT_LT(simulatedMs->load(), 10000);
    // The ac and accu labels end in V once a snapshot has been shown.
    EXPECT_TRUE(label("ac").endsWith(QLatin1Char('V')));
    EXPECT_TRUE(label("accu").endsWith(QLatin1Char('V')));
    // The default module settings give the two inputs different states, read through each state
    // label's tooltip.
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("in1.state"))->toolTip(),
              QStringLiteral("Brak alarmu na wejściu"));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("in2.state"))->toolTip(), QStringLiteral("Alarm na wejściu"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(MonitorWindowTest, WrongPinClosesWithItsMessageAndHoldsTheModuleInReset)
{
    VirtualModuleSettings settings;
    settings.statusFault = StatusFault::WrongPin;
    module->setSettings(settings);
    window.show();
    // The window closes itself after its message box: exactly one box is recorded, the module is
    // left held in reset and the terminal never opens.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 20000));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("UWAGA: WYKRYTO, ŻE KONFIGURACJA ZAWIERA BŁĘDNY PIN !!!")));
    EXPECT_TRUE(module->heldInReset());
    EXPECT_FALSE(terminal.isVisible());
}

TEST_F(MonitorWindowTest, APortThatDoesNotOpenIsReportedAndTheWindowCloses)
{
    // A path with no device makes the open fail, and the box names the port.
    window.setPortName(QStringLiteral("/dev/kavdex-no-such-port"));
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Błąd otwarcia portu /dev/kavdex-no-such-port"));
}

TEST_F(MonitorWindowTest, SavedLogHoldsTheLinesWithTheirTimes)
{
    window.show();
    // Waiting for more than three logged lines gives the log some content before it is saved.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.core().log().loggedCount() > 3; }, 20000));
    window.close();
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath(QStringLiteral("monitor.log"));
    ASSERT_TRUE(window.saveLogTo(path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Each saved line ends in CR LF, and the checked text follows the line's time.
    EXPECT_TRUE(text.contains(" 13 AT+ORVR=F0\r\n")) << text.left(200).toStdString();
    // Saving into a directory that does not exist returns false.
    EXPECT_FALSE(window.saveLogTo(dir.filePath(QStringLiteral("no-such-dir/monitor.log")), &error));
}

// A capture runs for as long as the user lets it; until it ends, the file keeps what it held.
TEST_F(MonitorWindowTest, RawCaptureReplacesTheFileOnlyWhenItEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.raw"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        // The earlier content lets the test tell whether the file was touched during the capture.
        earlier.write("earlier capture");
    }
    window.show();
    window.startRawCapture(path);
    ASSERT_TRUE(window.capturingRaw());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.core().log().loggedCount() > 3; }, 20000));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Mid-capture the old content is still there, so nothing reaches the path before the capture
    // ends.
    EXPECT_EQ(file.readAll(), "earlier capture");
    file.close();

    // Closing the window ends the capture and puts the new data at the path.
    window.close();
    EXPECT_FALSE(window.capturingRaw());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("AT+ORVR"));
    // Only the capture file remains in the directory, so nothing the capture wrote on the way is
    // left once it ends.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("monitor.raw")});
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(MonitorWindowTest, QebModuleFillsTheGridAndAnswersSelfTestAndClock)
{
    VirtualModuleSettings settings;
    settings.qebStatus = true;
    module->setSettings(settings);
    // The window is put in QEB mode to match the module's QEB status answers.
    window.setQebMode(true);
    window.show();
    auto *grid = window.findChild<QTableWidget *>(QStringLiteral("sg"));
    ASSERT_TRUE(grid->isVisible());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return grid->item(0, 2)->text() == QStringLiteral("Main state   : Armed"); }, 20000));
    window.selfTestClicked();
    window.synchroniseClockClicked();
    // Both commands are read from the terminal's log memo straight after the clicks, with no wait,
    // so they are logged as they are sent.
    const QStringList memo = terminal.logMemo().lines();
    EXPECT_TRUE(memo.contains(QStringLiteral("AT+SELFTEST")));
    // The clock command carries exactly fourteen digits and goes out once for the one click.
    EXPECT_EQ(memo.filter(QRegularExpression(QStringLiteral("^AT\\+RTC=\\d{14}$"))).size(), 1);
    // The module's self-test answer is logged exactly once.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return terminal.logMemo().lines().filter(QStringLiteral("SELFTEST: OK")).size() == 1; }, 20000));
}

TEST_F(MonitorWindowTest, FiveEightSixSevenInTheEventMemoTogglesTheTerminal)
{
    window.show();
    ASSERT_TRUE(terminal.isVisible());
    auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("MemoHistory"));
    // An unrelated key inside F5 F8 F6 F7 breaks the sequence, so the terminal stays shown.
    for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F8, Qt::Key_F6, Qt::Key_A, Qt::Key_F7})
        QTest::keyClick(memo, key);
    EXPECT_TRUE(terminal.isVisible());
    // The unbroken sequence hides the terminal, and with it the self-test button on the monitor.
    for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F8, Qt::Key_F6, Qt::Key_F7})
        QTest::keyClick(memo, key);
    EXPECT_FALSE(terminal.isVisible());
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("selfTestButton"))->isVisibleTo(&window));
    QTest::keyClick(memo, Qt::Key_X);
    // A letter typed into the event memo must not land at its end.
    EXPECT_TRUE(memo->toPlainText().isEmpty() || !memo->toPlainText().endsWith(QLatin1Char('x')));
}

TEST_F(MonitorWindowTest, HidingTheChartMovesNoControl)
{
    window.show();
    auto *ac = window.findChild<QLabel *>(QStringLiteral("ac"));
    auto *restart = window.findChild<QPushButton *>(QStringLiteral("restartButton"));
    // Events are processed so the layout has placed the widgets before their positions are taken,
    // and again after the toggle so that any move would show.
    QCoreApplication::processEvents();
    const QPoint acAt = ac->mapTo(&window, QPoint());
    const QPoint restartAt = restart->mapTo(&window, QPoint());
    window.toggleChartClicked();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.findChild<QWidget *>(QStringLiteral("healthChart"))->isVisible());
    EXPECT_EQ(ac->mapTo(&window, QPoint()), acAt);
    EXPECT_EQ(restart->mapTo(&window, QPoint()), restartAt);
}

TEST_F(MonitorWindowTest, ResetReasonsGoToTheResetHistoryWindow)
{
    window.show();
    // The wait lasts until a reset reason from the module has reached the core's reset history.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.core().terminal().resetHistory.isEmpty(); }, 20000));
    // Clicking the reset caption opens the reset history dialog, which then fills with the reason
    // text and its code.
    QTest::mouseClick(window.findChild<QLabel *>(QStringLiteral("resetCaption")), Qt::LeftButton);
    auto *resets = window.findChild<QDialog *>(QStringLiteral("TresetsForm"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return resets->findChild<QPlainTextEdit *>()->toPlainText().contains(
                QStringLiteral("Podłączenie zasilania (0xF0)"));
        },
        5000));
    EXPECT_TRUE(resets->isVisible());
}

// The terminal on a host that records what would go to the port.
class TerminalWindowTest : public testing::Test {
protected:
    // The host's first three members collect writes, collect logged lines and supply the copy
    // lines; the last two are left empty.
    void SetUp() override
    {
        terminal.setHost(TerminalHost{
            [this](std::vector<MonitorLink::Write> w) { writes.insert(writes.end(), w.begin(), w.end()); },
            [this](const QString &line) { logged += line; },
            [this] { return copy; },
            {},
            {},
        });
    }
    QLineEdit *field(const char *name) { return terminal.findChild<QLineEdit *>(QLatin1String(name)); }

    TerminalWindow terminal;
    std::vector<MonitorLink::Write> writes;
    QStringList logged;
    QStringList copy;
};

// The last field, xyz, is not a number and sends a zero byte; each of the others reads as 26.
TEST_F(TerminalWindowTest, SendByteReadsDecimalAndHexAndLogsIt)
{
    for (const char *text : {"26", "0x1A", "$1A", "xyz"}) {
        writes.clear();
        field("byteField")->setText(QLatin1String(text));
        terminal.sendByteClicked();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].bytes, QByteArray(1, text[0] == 'x' ? '\0' : '\x1A')) << text;
    }
    // Each send is logged in hexadecimal, whatever form the field used.
    EXPECT_EQ(terminal.logMemo().lines(),
              (QStringList{QStringLiteral("Byte sent: 0x1A"), QStringLiteral("Byte sent: 0x1A"),
                           QStringLiteral("Byte sent: 0x1A"), QStringLiteral("Byte sent: 0x00")}));
}

TEST_F(TerminalWindowTest, CommandFieldGoesOutInCommandModeWithItsPause)
{
    field("commandField")->setText(QStringLiteral("AT+CSQ"));
    terminal.sendCommandFieldClicked();
    // A command goes out as two writes: first the switch into command mode, followed by its 500 ms
    // pause, then the field with CR LF added.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].bytes, QByteArrayLiteral("AT+1\r\n"));
    EXPECT_EQ(writes[0].pauseAfterMs, 500);
    EXPECT_EQ(writes[1].bytes, QByteArrayLiteral("AT+CSQ\r\n"));
    // Only a banner is logged, not the command text.
    EXPECT_EQ(terminal.logMemo().lines(), QStringList{QStringLiteral("========== COMMAND FROM PC ==========")});
    writes.clear();
    field("commandField")->clear();
    // With the command field empty, sending an SMS body writes nothing.
    terminal.sendSmsBodyClicked();
    EXPECT_TRUE(writes.empty());
}

TEST_F(TerminalWindowTest, CommandEditIsLoggedAndSentWithCrLf)
{
    field("commandEdit")->setText(QStringLiteral("GPGGA"));
    // The checksum button replaces the field's text with its checksum.
    terminal.nmeaChecksumClicked();
    EXPECT_EQ(field("commandEdit")->text(), QStringLiteral("*56"));
    terminal.sendCommandEditClicked();
    // The edited line is logged as it stands and written with CR LF added.
    EXPECT_EQ(logged, QStringList{QStringLiteral("*56")});
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].bytes, QByteArrayLiteral("*56\r\n"));
    field("hexInput")->setText(QStringLiteral("AB"));
    terminal.textToHexClicked();
    // Each character becomes its code in hexadecimal, followed by a space.
    EXPECT_EQ(field("hexOutput")->text(), QStringLiteral("0x41 0x42 "));
}

TEST_F(TerminalWindowTest, SearchSelectsTheOnlyHitThenStartsAgain)
{
    copy = {QStringLiteral("12:00:00 13 AT+ORVS=1"), QStringLiteral("12:00:01 13 OK")};
    // The copy memo is filled from the host's copy supplier.
    terminal.fillCopyMemoClicked();
    field("searchField")->setText(QStringLiteral("ok"));
    auto *memo = terminal.findChild<QPlainTextEdit *>(QStringLiteral("copyMemo"));
    terminal.searchClicked();
    // The search ignores case, so "ok" selects "OK".
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("OK"));
    // With the cursor past the only hit, the next search finds nothing and leaves no selection;
    // the one after starts again from the top.
    memo->moveCursor(QTextCursor::End);
    terminal.searchClicked();
    EXPECT_FALSE(memo->textCursor().hasSelection());
    terminal.searchClicked();
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("OK"));
}

TEST_F(TerminalWindowTest, TheLogMemoEmptiesAfterFiveThousandLines)
{
    // Exactly 5000 lines still fit; one more line empties the memo rather than dropping its oldest
    // lines.
    terminal.appendLog(QStringList(5000, QStringLiteral("x")));
    auto *memo = terminal.findChild<QPlainTextEdit *>(QStringLiteral("logMemo"));
    EXPECT_EQ(memo->blockCount(), 5000);
    terminal.appendLog({QStringLiteral("y")});
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(MonitorWindowTest, HoldsThePortWhileShownAndIsRefusedWhileTheModuleTerminalHasIt)
{
    window.show();
    // While shown, the window holds the port under its own title, and closing releases it.
    EXPECT_EQ(PortClaims::holder(QStringLiteral("sim")), window.windowTitle());
    window.close();
    EXPECT_TRUE(PortClaims::holder(QStringLiteral("sim")).isEmpty());

    // An empty result means the claim under another name succeeded; the window then fails to open,
    // and its box quotes the holder's name.
    ASSERT_TRUE(PortClaims::claim(QStringLiteral("sim"), QStringLiteral("Orvel Terminal 1.0")).isEmpty());
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
    // The claim is released before the checks, so a failed assertion cannot leave the port claimed
    // for later tests.
    PortClaims::release(QStringLiteral("sim"), QStringLiteral("Orvel Terminal 1.0"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("\"Orvel Terminal 1.0\""))) << boxes.first().toStdString();
}

TEST_F(MonitorWindowTest, CollectedLinesWaitForTheUploadWhoseWindowTheSendButtonOpens)
{
    window.show();
    // Collected lines reach the upload, not the core's collected text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.upload().collected().isEmpty(); }, 20000));
    EXPECT_TRUE(window.core().collectedText().isEmpty());
    bool shown = false;
    // The timer is queued before the click and runs once the upload window's event loop turns: it
    // records that the window is shown and rejects it, so the click can return.
    QTimer::singleShot(0, &window.uploadWindow(), [&] {
        shown = window.uploadWindow().isVisible();
        window.uploadWindow().reject();
    });
    window.findChild<QPushButton *>(QStringLiteral("sendButton"))->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(window.uploadWindow().objectName(), QStringLiteral("Tuwin"));
}

}  // namespace
}  // namespace kavdex
