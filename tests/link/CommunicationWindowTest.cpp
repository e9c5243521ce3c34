/*
 * Runs CommunicationWindow with its session on another thread, against the process's one
 * in-process virtual module or a silent registered port. Test clocks, made by the runner's clock
 * factory, decide how time passes for the session: GatedClock and SilentPort hold the session's
 * first wait at a ClockGate until the test opens it, so the window can be watched while the
 * session waits. Timers set up before a blocking call drive the window from inside its own event
 * loop, for example to answer the password window or press Escape. The fixture gives the virtual
 * module a start delay and puts its settings back afterwards, since every test shares that module.
 */
#include "link/PasswordDialog.h"
#include "link/Port.h"
#include "link/PortFactory.h"
#include "link/TransferJob.h"
#include "sim/InProcessModule.h"
#include "link/CommunicationWindow.h"
#include "base/TickClock.h"
#include "link/SessionRunner.h"
#include "sim/VirtualModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace kavdex {
namespace {

// The upper limit for every qWaitFor in these tests; none of them should come anywhere near it.
constexpr int kSessionLimitMs = 15000;

// Holds the first wait of a session until it is opened; from then on time runs freely.
struct ClockGate {
    // Guards isOpen; the condition variable wakes every thread waiting in pass() once open() sets
    // it.
    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
    // Atomic so the test thread can poll it without the mutex; it is true only while a thread
    // waits at a gate not yet opened.
    std::atomic<bool> parked = false;

    void open()
    {
        const std::lock_guard lock(mutex);
        isOpen = true;
        opened.notify_all();
    }
    void pass()
    {
        // Once the gate is open, this returns at once and parked stays false, so only waits before
        // the opening hold.
        std::unique_lock lock(mutex);
        parked = !isOpen;
        opened.wait(lock, [this] { return isOpen; });
        parked = false;
    }
};

class GatedClock final : public TickClock {
public:
    explicit GatedClock(std::shared_ptr<ClockGate> gate) : gate_(std::move(gate)) {}
    [[nodiscard]] qint64 nowMs() const override { return steady_.nowMs(); }
    // Every sleep on the session thread goes through the gate first; after it opens, sleeps take
    // real time on the steady clock.
    void sleepMs(qint64 ms) override
    {
        gate_->pass();
        steady_.sleepMs(ms);
    }

private:
    // Shared with the test, which keeps its own pointer to open the gate after the factory has
    // handed the clock to the runner.
    std::shared_ptr<ClockGate> gate_;
    SteadyClock steady_;
};

// A line with nothing at its other end. Its first wait holds until the test lets it go,
// so that "Przerwij" can be pressed while the session waits for the start mark; from
// then on every wait lets its whole limit pass on the session's manual clock.
struct SilentLine {
    ClockGate gate;
    // Counts the limits of all waits that got through the gate; the Stop test uses it to show the
    // session stopped after at most one tick of waiting.
    std::atomic<qint64> waitedAfterGateMs = 0;
};

class SilentPort final : public Port {
public:
    SilentPort(std::shared_ptr<SilentLine> line, TickClock &clock) : line_(std::move(line)), clock_(clock) {}
    [[nodiscard]] QString name() const override { return QStringLiteral("silent"); }
    // Assigns and returns true, so every open succeeds.
    [[nodiscard]] bool open(QString *) override { return open_ = true; }
    void close() override { open_ = false; }
    [[nodiscard]] bool isOpen() const override { return open_; }
    [[nodiscard]] bool write(QByteArrayView) override { return true; }
    [[nodiscard]] QByteArray read(qsizetype) override { return {}; }
    // Never gets data: each wait holds at the gate, then spends its whole limit on the session's
    // clock and reports a timeout.
    bool waitForReadyRead(int limitMs) override
    {
        line_->gate.pass();
        clock_.sleepMs(limitMs);
        line_->waitedAfterGateMs += limitMs;
        return false;
    }
    void purge() override {}
    bool setRts(bool) override { return true; }
    bool setDtr(bool) override { return true; }

private:
    std::shared_ptr<SilentLine> line_;
    TickClock &clock_;
    bool open_ = false;
};

// The windows talk to the process's one virtual module; every test starts it afresh.
class CommunicationWindowTest : public ::testing::Test {
protected:
    CommunicationWindowTest()
    {
        // A start mark well after the purge ending the reset pulse, even on a busy machine.
        inProcessModule()->setSettings(VirtualModuleSettings{/*bootDelayMs=*/200});
        inProcessModule()->setLoaderSettings(LoaderSettings{});
        form.setPortName(QStringLiteral("sim"));
    }
    // Puts the module's settings back to their defaults, so the next test starts from a known
    // module.
    ~CommunicationWindowTest() override
    {
        inProcessModule()->setSettings(VirtualModuleSettings{});
        inProcessModule()->setLoaderSettings(LoaderSettings{});
    }

    QPushButton *closeButton() { return form.findChild<QPushButton *>(QStringLiteral("CloseButton")); }
    QStringList logLines()
    {
        return form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText().split(QLatin1Char('\n'));
    }
    // The Close button is enabled again only when the session has ended, so this waits for the
    // end.
    bool waitForEnd()
    {
        return QTest::qWaitFor([this] { return closeButton()->isEnabled(); }, kSessionLimitMs);
    }

    CommunicationWindow form;
};

TEST_F(CommunicationWindowTest, RunsActionZeroStaysResponsiveAndClosesWithTheResult)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Orvel Communication Module 5.0"));
    form.setAction(LinkAction::AskFirmware, 0);

    // The session's clock stops at its first wait on the line until the test lets it go, so
    // the window's event loop can be seen running while the session waits, however loaded
    // the machine is.
    auto gate = std::make_shared<ClockGate>();
    // The factory is called for each session, and every clock it makes shares this one gate.
    form.runner().setClockFactory([gate] { return std::make_unique<GatedClock>(gate); });
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    // Counts ticks of the window's event loop; they keep coming only if the loop runs while the
    // session waits.
    ticker.start(10);

    form.open();
    EXPECT_FALSE(closeButton()->isEnabled());
    QTest::qWait(300);
    EXPECT_FALSE(form.sessionRunning()) << "the session starts 500 ms after the window is shown";
    // parked turns true once the session reaches its first wait and stops at the gate.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->parked.load(); }, kSessionLimitMs));
    EXPECT_TRUE(form.sessionRunning());
    const int ticksBefore = ticks;
    // Five more 10 ms ticks while the session is held prove the window's loop was not blocked by
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= ticksBefore + 5; }, kSessionLimitMs))
        << "the window's event loop stood still while the session waited";
    EXPECT_FALSE(closeButton()->isEnabled());
    // The session goes on from here and runs to its end on real time.
    gate->open();
    ASSERT_TRUE(waitForEnd());
    const QStringList lines = logLines();
    EXPECT_EQ(lines.value(0), QStringLiteral("    Port komunikacyjny : sim @115200 bps"));
    EXPECT_EQ(lines.value(1), QStringLiteral("                 Akcja : Pytanie o firmware"));
    EXPECT_TRUE(lines.contains(QStringLiteral("   Platforma sprzętowa : [120] LUPO-CID&4/2")));
    EXPECT_TRUE(lines.contains(QStringLiteral("                  INFO : Reset on exit")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("        Czas wykonania : ")));
    EXPECT_EQ(form.findChild<QProgressBar *>(QStringLiteral("Gauge1"))->value(), 1);

    // Closing hides the window and leaves the session's result, 1, as the window's result.
    QTest::mouseClick(closeButton(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), 1);
}

TEST_F(CommunicationWindowTest, DoActionReportsAFailureAndEscapeWaitsForTheEnd)
{
    LoaderSettings settings;
    // A module with no firmware makes AskFirmware fail after one attempt.
    settings.identity.firmwarePresent = 'I';
    inProcessModule()->setLoaderSettings(settings);
    bool escapedEarly = false;
    // At 700 ms the session is still running, so this Escape must not close the window;
    // escapedEarly records whether it did.
    QTimer::singleShot(700, &form, [&] {
        QTest::keyClick(&form, Qt::Key_Escape);
        escapedEarly = !form.isVisible();
    });
    QTimer closer;
    // Presses Escape every 50 ms once Close is enabled, which lets the blocking DoAction below
    // return.
    QObject::connect(&closer, &QTimer::timeout, &form, [&] {
        if (closeButton()->isEnabled())
            QTest::keyClick(&form, Qt::Key_Escape);
    });
    closer.start(50);
    // DoAction blocks until the window closes and gives false for the failed session.
    EXPECT_FALSE(form.DoAction(LinkAction::AskFirmware, 0));
    EXPECT_FALSE(escapedEarly);
    EXPECT_EQ(form.sessionResult(), 0);
    EXPECT_TRUE(logLines().filter(QStringLiteral("#BŁĄD# Urządzenie nie ma wgranego firmwaru   [ parse:0")).size()
                == 1);
}

TEST_F(CommunicationWindowTest, PasswordIsAskedOnTheWindowThreadAndUsedForTheLogIn)
{
    LoaderSettings settings;
    settings.identity.passwordSet = 'V';
    settings.identity.password = "7734";
    inProcessModule()->setLoaderSettings(settings);
    form.setAction(LinkAction::ReadConfiguration, 0);
    // The password window runs its own modal loop: it is answered from a timer inside that loop.
    QString title;
    int maxLength = 0;
    QTimer answerer;
    // Polls from within the password window's modal loop until that window is visible, then
    // answers once and stops.
    QObject::connect(&answerer, &QTimer::timeout, &form, [&] {
        auto *passwordDialog = form.findChild<PasswordDialog *>();
        if (passwordDialog == nullptr || !passwordDialog->isVisible())
            return;
        answerer.stop();
        title = passwordDialog->windowTitle();
        auto *edit = passwordDialog->findChild<QLineEdit *>(QStringLiteral("confirmPasswordEdit"));
        maxLength = edit->maxLength();
        // Six digits typed into a field of at most 4 characters leave "7734", which is the
        // module's password, so the log-in succeeds.
        QTest::keyClicks(edit, QStringLiteral("773499"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    answerer.start(20);
    form.open();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(title, QStringLiteral("Wpisz hasło"));
    EXPECT_EQ(maxLength, 4);
    EXPECT_TRUE(logLines().contains(QStringLiteral("                  INFO : Hasło poprawne")));
}

TEST_F(CommunicationWindowTest, StopEndsTheWaitForTheStartMarkAndClearsTheRate)
{
    auto line = std::make_shared<SilentLine>();
    registerPort(QStringLiteral("silent"),
                 [line](TickClock &clock) { return std::make_unique<SilentPort>(line, clock); });
    form.setPortName(QStringLiteral("silent"));
    // A manual clock, so the session's waits after the gate take no real time.
    form.runner().setClockFactory([] { return std::make_unique<ManualClock>(); });
    TransferJob job;
    form.setJob(&job);
    form.setAction(LinkAction::ReadConfiguration, 0);
    auto *rate = form.findChild<QLabel *>(QStringLiteral("RateLabel"));

    form.open();
    // The session is now waiting for the start mark on the silent line.
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->gate.parked.load(); }, kSessionLimitMs));
    // A transfer under way, as far as the rate shown beside the bar is concerned.
    job.bytesTotal = 5120;
    job.bytesDone = 100;
    // Bumps the progress on each poll until the window has worked out a rate and shows it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            job.bytesDone += 100;
            return !rate->text().isEmpty();
        },
        kSessionLimitMs));
    // Stop is pressed while the session is held, then the gate is opened so the session can see
    // the stop.
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("StopButton")), Qt::LeftButton);
    line->gate.open();
    ASSERT_TRUE(waitForEnd());

    // After the gate opened, at most one tick of waiting passed before the stop ended the wait.
    EXPECT_LE(line->waitedAfterGateMs.load(), kTickMs);
    const QStringList errors = logLines().filter(QRegularExpression(QStringLiteral("^#BŁĄD# ")));
    // Exactly one error line: the stop itself, with no follow-up timeout error.
    ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("#BŁĄD# Przerwano przez użytkownika   [")));
    // A stopped session still resets the module on exit.
    EXPECT_TRUE(logLines().contains(QStringLiteral("                  INFO : Reset on exit")));
    EXPECT_EQ(form.sessionResult(), 0);
    // The rate shown beside the bar is cleared when the session ends.
    EXPECT_EQ(rate->text(), QString());
}

}  // namespace
}  // namespace kavdex

namespace kavdex {
namespace {

TEST(CommunicationWindowKeys, BackQuoteInTheLogFlipsTheDebugEcho)
{
    CommunicationWindow form;
    auto *log = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    // Each backquote in the log flips the runner's debug echo and writes its new state, so two
    // presses give ON then OFF and leave the echo off.
    QTest::keyClick(log, '`');
    QTest::keyClick(log, '`');
    EXPECT_EQ(log->toPlainText(), QStringLiteral("DEBUG ON\nDEBUG OFF"));
    EXPECT_FALSE(form.runner().debugEcho());
}

}  // namespace
}  // namespace kavdex
