/*
 * Tests the line capture, module terminal and label printer tool windows against the in-process
 * virtual module, with message boxes swapped for lambdas that record their text. Capture and
 * terminal tests put the port stream on a manual clock and wait with QTest::qWaitFor, because
 * opening, streaming and printing finish asynchronously. The shared PortClaims registry is checked
 * after each window lets go, and between the terminal and other windows, to show that only one
 * holder owns a port at a time.
 */
#include "base/TickClock.h"
#include "link/PortClaims.h"
#include "link/Ptl1Frame.h"
#include "sim/InProcessModule.h"
#include "sim/VirtualModule.h"
#include "tools/LabelPrinterWindow.h"
#include "tools/LineCaptureWindow.h"
#include "tools/ModuleTerminalWindow.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// Port work on a manual clock: the virtual module's time runs as fast as the worker reads.
PortStream::ClockFactory manualClock()
{
    // Each call makes a fresh ManualClock, so every stream the window starts gets its own clock.
    return [] { return std::make_unique<ManualClock>(); };
}

// Tests declare Boxes before the window, so it is destroyed after it; this matters because the
// returned lambdas capture this.
struct Boxes {
    QStringList errors;
    QStringList information;
    LineCaptureWindow::Notice error()
    {
        return [this](QWidget *, const QString &text) { errors.append(text); };
    }
    LineCaptureWindow::Notice info()
    {
        return [this](QWidget *, const QString &text) { information.append(text); };
    }
};

// Scoped switch on the shared in-process module's settings. Declared first in a test, it outlives
// the window and restores normal firmware for later tests.
class LineTestFirmware {
public:
    LineTestFirmware() { setLineTest(true); }
    ~LineTestFirmware() { setLineTest(false); }

private:
    // Copies and writes back the whole settings value, so only lineTestFirmware changes and the
    // other fields keep their current values.
    static void setLineTest(bool on)
    {
        VirtualModuleSettings settings = inProcessModule()->settings();
        settings.lineTestFirmware = on;
        inProcessModule()->setSettings(settings);
    }
};

}  // namespace

TEST(LineCaptureWindowTest, CapturesTheTestFirmwareAndSavesEveryByteAsEightSamples)
{
    LineTestFirmware firmware;
    QTemporaryDir dir;
    Boxes boxes;
    LineCaptureWindow window;
    window.setNotices(boxes.error(), boxes.info());
    window.setDirectory(dir.path());
    // A fixed clock makes the saved file name predictable; the name ends with the date and time as
    // YYYYMMDD_HHMMSS.
    window.setLocalTime([] { return QDateTime(QDate(2026, 2, 3), QTime(9, 5, 7)); });
    window.stream().setClockFactory(manualClock());
    ASSERT_TRUE(window.begin(QStringLiteral("sim"), false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.capture().count() >= 2756; }, 10000));
    // Saving also stops the stream and drops the port claim, which the next two checks confirm.
    window.saveClicked();

    EXPECT_FALSE(window.stream().isRunning());
    EXPECT_TRUE(PortClaims::holder(QStringLiteral("sim")).isEmpty());
    const QString path = dir.filePath(QStringLiteral("ORVEL-TIP-RING_20260203_090507.wav"));
    ASSERT_EQ(boxes.information, QStringList{QStringLiteral("Zapisano do pliku:") + path});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    // The data-chunk size is read as little-endian at offset 42, and the header is expected to be
    // 46 bytes, so the size must equal the file length minus 46.
    const quint32 dataSize = qFromLittleEndian<quint32>(wav.constData() + 42);
    EXPECT_EQ(qsizetype(dataSize), wav.size() - 46);
    // Eight samples per byte: 2756 captured bytes give at least 22048 data bytes.
    EXPECT_GE(dataSize, 8u * 2756);
    // The tone starts high: the stream's first bytes FF F0 give twelve high samples, then low ones.
    EXPECT_EQ(wav.mid(46, 16), QByteArray(12, 0x7F) + QByteArray(4, char(0xFF)));
    // The next showing starts empty.
    EXPECT_EQ(window.capture().count(), 0);
}

TEST(LineCaptureWindowTest, RtsIsOnExactlyWhenTheResetIsReversed)
{
    LineTestFirmware firmware;
    Boxes boxes;
    LineCaptureWindow window;
    window.setNotices(boxes.error(), boxes.info());
    window.stream().setClockFactory(manualClock());
    // Reversed: RTS on, which the virtual module takes as reset held, so it stays silent.
    ASSERT_TRUE(window.begin(QStringLiteral("sim"), true));
    ASSERT_TRUE(QTest::qWaitFor([] { return inProcessModule()->heldInReset(); }, 10000));
    // Rejecting the window ends the capture and empties the buffer before the second begin.
    window.reject();
    EXPECT_EQ(window.capture().count(), 0);
    // Not reversed: RTS off, the module runs and streams.
    ASSERT_TRUE(window.begin(QStringLiteral("sim"), false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.capture().count() > 0; }, 10000));
    EXPECT_FALSE(inProcessModule()->heldInReset());
    window.reject();
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST(LineCaptureWindowTest, PortThatDoesNotOpenShowsTheOpenError)
{
    Boxes boxes;
    LineCaptureWindow window;
    window.setNotices(boxes.error(), boxes.info());
    const QString port = QStringLiteral("/dev/kavdex-no-such-port");
    // begin still returns true for a port that cannot open; the failure arrives later as an error
    // notice, and the claim is released afterwards.
    ASSERT_TRUE(window.begin(port, false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.errors.isEmpty(); }, 10000));
    EXPECT_EQ(boxes.errors, QStringList{QStringLiteral("Błąd otwarcia portu ") + port});
    EXPECT_FALSE(window.stream().isRunning());
    EXPECT_TRUE(PortClaims::holder(port).isEmpty());
}

// errors_ is declared before terminal_, so it outlives the terminal whose error-box lambda writes
// to it.
class ModuleTerminalTest : public ::testing::Test {
protected:
    ModuleTerminalTest()
    {
        terminal_.setPortName(QStringLiteral("sim"));
        terminal_.setErrorBox([this](QWidget *, const QString &text) { errors_.append(text); });
        terminal_.stream().setClockFactory(manualClock());
    }

    // openClicked returns at once; the terminal reaches Ready only after the port opens and the
    // module is set up.
    bool openTerminal()
    {
        terminal_.openClicked();
        return QTest::qWaitFor([this] { return terminal_.state() == ModuleTerminalState::Ready; }, 10000);
    }

    QStringList logLines() const { return terminal_.log()->toPlainText().split(QLatin1Char('\n')); }

    QStringList errors_;
    ModuleTerminalWindow terminal_;
};

TEST_F(ModuleTerminalTest, OpensResetsTheModuleAndSendsKeysAsModemFrames)
{
    ASSERT_TRUE(openTerminal());
    // What the module sends after its reset is logged as it comes, after the terminal's own lines.
    ASSERT_TRUE(QTest::qWaitFor([this] { return logLines().size() >= 5; }, 10000));
    // The first two lines come from the terminal itself and the next two from the module after its
    // reset.
    EXPECT_EQ(logLines().mid(0, 4), (QStringList{QStringLiteral("Otwarto port sim"),
                                                 QStringLiteral("Proszę czekać, konfiguruję urządzenie..."),
                                                 QStringLiteral("33"), QStringLiteral("55")}));
    EXPECT_TRUE(terminal_.keyTyped(Qt::Key_A));
    EXPECT_EQ(logLines().last(), QString::fromLatin1(moduleTerminalKeyFrame(0x41)));
    // Keys without a code of their own are not sent.
    EXPECT_FALSE(terminal_.keyTyped(Qt::Key_MediaPlay));
    terminal_.closeClicked();
    EXPECT_EQ(terminal_.state(), ModuleTerminalState::Closed);
    // A closed terminal refuses keys and returns false.
    EXPECT_FALSE(terminal_.keyTyped(Qt::Key_A));
}

TEST_F(ModuleTerminalTest, TerminalAndAnotherWindowNeverHoldTheDeviceTogether)
{
    ASSERT_TRUE(openTerminal());
    // The monitor (or any window) asking for the port is told who has it.
    const QString refused = PortClaims::claim(QStringLiteral("sim"), QStringLiteral("Monitor"));
    EXPECT_TRUE(refused.contains(QStringLiteral("Orvel Terminal 1.0"))) << refused.toStdString();
    Boxes boxes;
    LineCaptureWindow capture;
    capture.setNotices(boxes.error(), boxes.info());
    // A claimed port makes begin fail at once, with exactly one error notice naming the holder.
    EXPECT_FALSE(capture.begin(QStringLiteral("sim"), false));
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.first().contains(QStringLiteral("Orvel Terminal 1.0")));

    // Once the terminal lets go, the other window gets the port and the terminal is refused.
    terminal_.closeClicked();
    ASSERT_TRUE(PortClaims::claim(QStringLiteral("sim"), QStringLiteral("Monitor")).isEmpty());
    terminal_.openClicked();
    // The refused open leaves the terminal Closed and reports the holder's name in quotes.
    EXPECT_EQ(terminal_.state(), ModuleTerminalState::Closed);
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_.first().contains(QStringLiteral("\"Monitor\""))) << errors_.first().toStdString();
    // The claim is released under the same owner name it was taken with; the terminal can then
    // open again.
    PortClaims::release(QStringLiteral("sim"), QStringLiteral("Monitor"));
    EXPECT_TRUE(openTerminal());
}

TEST(ModuleTerminalFrameTest, KeyFrameIsALetterHexModemCommandWithTheKeyCode)
{
    const QByteArray frame = moduleTerminalKeyFrame(0x41);
    // The frame starts with "<11" and ends with '>'. The decoder must accept it with no error and
    // recover the key byte, 'A', as the second-to-last decoded byte.
    ASSERT_TRUE(frame.startsWith("<11") && frame.endsWith('>')) << frame.toStdString();
    Ptl1Decoder decoder;
    decoder.decode(frame);
    const Ptl1DecoderState &state = decoder.state();
    EXPECT_EQ(state.error, Ptl1Error::None);
    EXPECT_EQ(state.frameType, 0x1A);
    EXPECT_EQ(state.token, 0);
    EXPECT_EQ(state.status, 0);
    EXPECT_EQ(state.command, 6);
    EXPECT_EQ(state.parameter, 1);
    EXPECT_EQ(state.length, 1);
    EXPECT_EQ(state.decoded.right(2).left(1), QByteArray("A"));

    // Expected mapping to Windows virtual-key codes: letters and digits map to their uppercase
    // ASCII values, while Return, Space, F1 and Left get 0x0D, 0x20, 0x70 and 0x25. nullopt marks
    // a key that is never sent.
    const struct {
        int qtKey;
        std::optional<quint8> code;
    } keys[] = {{Qt::Key_A, 0x41},  {Qt::Key_7, 0x37},    {Qt::Key_Return, 0x0D},           {Qt::Key_Space, 0x20},
                {Qt::Key_F1, 0x70}, {Qt::Key_Left, 0x25}, {Qt::Key_MediaPlay, std::nullopt}};
    for (const auto &k : keys)
        EXPECT_EQ(windowsVirtualKey(k.qtKey), k.code) << k.qtKey;
}

TEST(LabelPrinterWindowTest, ActivationKeepsTheDefaultUnlessALabelPrinterIsThere)
{
    const struct {
        QStringList names;
        const char *defaultName;
        const char *selected;
    } cases[] = {
        {{QStringLiteral("Office"), QStringLiteral("PDF")}, "PDF", "PDF"},
        {{QStringLiteral("Office"), QStringLiteral("zebra-gk420"), QStringLiteral("PDF")}, "PDF", "zebra-gk420"},
    };
    // With only ordinary printers, the system default stays selected. When a label printer is
    // listed, activation selects it over the default.
    for (const auto &c : cases) {
        LabelPrinterWindow window;
        // The source lambda captures the case by reference; that is valid only because the window
        // is destroyed within the same loop pass.
        window.setPrinterSource([&c] { return LabelPrinterWindow::Printers{c.names, QLatin1String(c.defaultName)}; });
        window.activate();
        EXPECT_EQ(window.selectedPrinter(), QLatin1String(c.selected));
    }
}

TEST(LabelPrinterWindowTest, MissingLabelFileIsReportedInTheStatusAndABox)
{
    QTemporaryDir dir;
    Boxes boxes;
    LabelPrinterWindow window;
    window.setNotices(boxes.error(), boxes.info());
    window.setPrinterSource([] {
        return LabelPrinterWindow::Printers{{QStringLiteral("ZEBRA")}, QStringLiteral("ZEBRA")};
    });
    const QString missing = dir.filePath(QStringLiteral("test.txt"));
    window.setLabelFiles({missing});
    window.activate();
    window.printClicked();
    // The status shows the in-progress text at once, before the asynchronous print fails.
    EXPECT_EQ(window.status(), QStringLiteral("Drukowanie "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.printing(); }, 10000));
    ASSERT_EQ(boxes.errors.size(), 1);
    // The error box gets the same text as the final status: a failure prefix followed by the
    // missing path.
    EXPECT_EQ(boxes.errors.first(), window.status());
    EXPECT_TRUE(window.status().startsWith(QStringLiteral("Drukowanie nieudane: ")));
    EXPECT_TRUE(window.status().contains(missing));
}
