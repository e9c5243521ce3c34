/*
 * Drives a communication session through a port wrapper that acts as if the stop button were
 * pressed at a chosen write, then checks how the session winds down. StoppingPort forwards to the
 * fixture's port until it has seen a marker write and a set number of writes after it. It then
 * records the clock and collects every later write, and it either goes silent or lets exactly one
 * answer byte through before raising the job's stop flag. SessionStop wires that wrapper between
 * the job and a second CommSession, and the parameterized test repeats the stop at each step of a
 * configuration read.
 */
#include "ForwardingPort.h"
#include "SessionFixture.h"

#include "link/TransferJob.h"

#include <QRegularExpression>

#include <atomic>

using namespace kavdex;

namespace {

const QString kStopLinePrefix = QStringLiteral("#BŁĄD# Przerwano przez użytkownika   [ parse:");

// The user presses "Przerwij" right after a given write of the session. From then on the
// line either falls silent, so that only the stop can end the wait, or goes on answering
// until the first byte of the answer has arrived.
class StoppingPort final : public test::ForwardingPort {
public:
    StoppingPort(Port &inner, ManualClock &clock, std::atomic<bool> &stop)
        : ForwardingPort(inner), clock_(clock), stop_(stop)
    {
    }
    // Must be called before the session starts writing. The marker is compared with whole write
    // buffers, so it only matches a write whose bytes equal it exactly.
    void stopAfter(QByteArray marker, int writesAfterMarker, bool answerFirstByte)
    {
        marker_ = std::move(marker);
        writesLeft_ = writesAfterMarker;
        answerFirstByte_ = answerFirstByte;
    }

    bool write(QByteArrayView bytes) override
    {
        const bool written = inner_.write(bytes);
        if (stopAtMs >= 0) {
            writtenAfterStop.append(bytes);
        } else if (markerSeen_ && writesLeft_-- == 0) {
            // Example with marker "<>" and two writes after it: the marker write leaves
            // writesLeft_ at 1, the next write takes it to 0, and the write after that compares 0
            // and presses stop. That triggering write is not put in writtenAfterStop, because
            // stopAtMs is still negative when the first branch is tested.
            pressStop();
        } else if (!markerSeen_ && bytes == marker_) {
            markerSeen_ = true;
            if (writesLeft_-- == 0)
                pressStop();
        }
        return written;
    }
    QByteArray read(qsizetype maxBytes) override
    {
        // In silent mode nothing is delivered after the stop, so only the stop flag can end the
        // session's wait.
        if (stopAtMs >= 0 && !answerFirstByte_)
            return {};
        // In answering mode each read after the stop takes one byte at most, and the first
        // non-empty read raises the flag, so the answer is cut right after its first byte.
        QByteArray bytes = inner_.read(stopAtMs >= 0 ? 1 : maxBytes);
        if (stopAtMs >= 0 && !bytes.isEmpty() && !stop_.load())
            stop_ = true;
        return bytes;
    }
    bool waitForReadyRead(int limitMs) override
    {
        if (stopAtMs < 0 || (answerFirstByte_ && !stop_.load()))
            return inner_.waitForReadyRead(limitMs);
        // Instead of blocking, advance the manual clock by the whole limit and add it up, so the
        // test can measure how long the session kept waiting after the stop.
        clock_.sleepMs(limitMs);
        waitedAfterStopMs += limitMs;
        return false;
    }
    qint64 stopAtMs = -1;
    qint64 waitedAfterStopMs = 0;
    QByteArray writtenAfterStop;

private:
    void pressStop()
    {
        stopAtMs = clock_.nowMs();
        // In answering mode the flag is raised later, by read(), once the first answer byte has
        // arrived.
        if (!answerFirstByte_)
            stop_ = true;
    }

    ManualClock &clock_;
    std::atomic<bool> &stop_;
    QByteArray marker_;
    int writesLeft_ = 0;
    bool markerSeen_ = false;
    bool answerFirstByte_ = false;
};

class SessionStop : public SessionFixture {
protected:
    SessionStop()
    {
        job.image = std::span<char>(image.data(), image.size());
        job.phoneBase = std::span<char>(phoneBase.data(), phoneBase.size());
        stopped.setJob(&job);
    }

    [[nodiscard]] QStringList errorLines() const
    {
        return lines().filter(QRegularExpression(QStringLiteral("^#BŁĄD# ")));
    }

    QByteArray image = QByteArray(64 * 1024, '\0');
    QByteArray phoneBase = QByteArray(64 * 1024, '\0');
    TransferJob job;
    // Declared after job because it binds job.stopRequested, and members are initialised in
    // declaration order. stopped in turn needs line.
    StoppingPort line{port, clock, job.stopRequested};
    CommSession stopped{line, clock, log, view, passwords, memory};
};

struct StopCase {
    const char *name;
    QByteArray marker;  // the write after which "Przerwij" is pressed...
    int writesAfter;    // ...or this many writes later
};

class StopInEveryWait : public SessionStop, public testing::WithParamInterface<StopCase> {};

TEST_P(StopInEveryWait, EndsWithinATickWithOneLineTheResetAndAFailure)
{
    line.stopAfter(GetParam().marker, GetParam().writesAfter, false);
    module_->setLoaderSettings(settings);

    EXPECT_EQ(stopped.talkToDevice(LinkAction::ReadConfiguration), 0);
    // A negative stopAtMs means the marker or the later write count was never reached, so the
    // timing checks below would prove nothing.
    ASSERT_GE(line.stopAtMs, 0) << "the session never reached the step";
    // Each wait after the stop adds its full limit, so the session must notice the flag within one
    // tick of waiting.
    EXPECT_LE(line.waitedAfterStopMs, kTickMs);
    ASSERT_EQ(errorLines().size(), 1) << errorLines().join(u'\n').toStdString();
    EXPECT_TRUE(errorLines().first().startsWith(kStopLinePrefix));
    // The reset must be among the writes made after the stop, so it is sent even though the
    // session was stopped.
    EXPECT_TRUE(line.writtenAfterStop.contains("Z\r")) << "no reset after the stop";
    EXPECT_TRUE(hasLine(QStringLiteral("                  INFO : Reset on exit")));
    // A stop ends the session without a further attempt.
    EXPECT_EQ(stopped.attemptsMade(), 1);
    ASSERT_TRUE(view.outcome);
    EXPECT_EQ(view.outcome->result, 0);
    EXPECT_TRUE(view.outcome->completed);
}

INSTANTIATE_TEST_SUITE_P(Steps, StopInEveryWait,
                         testing::Values(StopCase{"WaitForStx", "Z\r", 0}, StopCase{"Identification", "R", 0},
                                         StopCase{"LeavingTheLoader", ">", 0}, StopCase{"LogIn", "<>", 1},
                                         StopCase{"FirstPage", "<>", 2}, StopCase{"LaterPage", "<>", 5}),
                         [](const testing::TestParamInfo<StopCase> &info) { return std::string(info.param.name); });

// The answer that the stop cut short is raw protocol text: the user sees it only when
// the debug echo asks for every byte anyway.
TEST_F(SessionStop, TheCutAnswerIsShownOnlyWithTheDebugEcho)
{
    for (const bool echo : {false, true}) {
        SCOPED_TRACE(echo ? "echo on" : "echo off");
        log.clear();
        job.restart();
        StoppingPort answering(port, clock, job.stopRequested);
        // Stop two writes after the "<>" write, but let the first byte of the answer through
        // before the flag is raised.
        answering.stopAfter("<>", 2, true);
        CommSession session(answering, clock, log, view, passwords, memory);
        session.setJob(&job);
        session.primitives().setDebugEcho(echo);
        EXPECT_EQ(session.talkToDevice(LinkAction::ReadConfiguration), 0);
        const QStringList stopLines = lines().filter(kStopLinePrefix);
        ASSERT_EQ(stopLines.size(), 1);
        // Without the echo the stop line ends right after " ] " with no answer text; with the echo
        // it must not end there.
        EXPECT_EQ(stopLines.first().endsWith(QStringLiteral(" ] ")), !echo) << stopLines.first().toStdString();
    }
}

}  // namespace
