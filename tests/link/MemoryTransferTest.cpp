/*
 * Drives memory transfers between the program and a simulated module through TransferFixture, then
 * checks what reached each side, what was logged and which errors were reported. The BothProtocols
 * suite runs every case twice: once over the framed link and once over the byte stream, chosen in
 * SetUp before the body runs. The other suites each fix one behaviour: page refusals retried per
 * page, a silent page, an unconfigured module, a wrong password, missing or wrong echoes on the
 * byte stream, and a stop requested between pages. Each test sets up the fixture's job, image and
 * switches, then calls run with one LinkAction; success returns 1 and failure returns 0.
 */
#include "TransferFixture.h"

using namespace kavdex;

namespace {

// A protocol variant: its name becomes the suffix of the test name, and byteStream picks the link.
struct Protocol {
    const char *name;
    bool byteStream;
};

class BothProtocols : public TransferFixture, public testing::WithParamInterface<Protocol> {
protected:
    void SetUp() override
    {
        // Only the byte-stream variant calls useByteStream; the framed variant leaves the
        // fixture's link as it is.
        if (GetParam().byteStream)
            useByteStream();
    }
};

// Passed to INSTANTIATE_TEST_SUITE_P to name each instance, so the name must stay a valid
// test-name fragment made of letters, digits and underscores.
std::string protocolName(const testing::TestParamInfo<Protocol> &info)
{
    return info.param.name;
}

}  // namespace

TEST_P(BothProtocols, ConfigurationWrittenIsReadBackWithItsDateAndFileName)
{
    QByteArray config = randomBytes(5120);
    // Puts a 19-character date at offset 103 and a 30-byte file name field at offset 122; the read
    // later logs both.
    config.replace(103, 19, "2026-12-12 10:11:12");
    config.replace(122, 30, QByteArray("biuro.orv").leftJustified(30, '\0'));
    image.replace(0, 5120, config);
    job.blockSize = 5120;
    ASSERT_EQ(run(LinkAction::WriteConfiguration), 1) << lines().join('\n').toStdString();
    EXPECT_EQ(moduleMemory(0, 5120), config);

    // Zeroing the image proves that the read really fills it, rather than finding the written
    // bytes still in place.
    image.fill('\0');
    ASSERT_EQ(run(LinkAction::ReadConfiguration), 1) << lines().join('\n').toStdString();
    EXPECT_EQ(image.left(5120), config);
    EXPECT_TRUE(hasLine(QStringLiteral("                  INFO : Data programowania urządzenia: 2026-12-12 10:11:12")));
    // "biuro.orv" has 9 characters, so the 30-byte field carries 21 NULs, and the log line keeps
    // them.
    EXPECT_TRUE(hasLine(QStringLiteral("                  INFO : Nazwa pliku konfiguracji: biuro.orv")
                        + QString(21, QChar(0))));
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

TEST_P(BothProtocols, EventBufferAndPhoneBaseMoveTheirBlocks)
{
    const QByteArray events = randomBytes(8192, 1);
    const QByteArray phoneBase = randomBytes(32512, 2);
    setModuleMemory(ModuleMemories::kEventRingOffset, events);
    setModuleMemory(ModuleMemories::kPhoneBaseOffset, phoneBase);
    // Byte-stream reads stop at blockSize while framed reads take the whole region. The expected
    // lengths therefore differ: 8000 against 8192 event bytes, and 32300 against 32512 phone-base
    // bytes.
    const int streamed = GetParam().byteStream ? 1 : 0;

    job.blockSize = 8000;
    ASSERT_EQ(run(LinkAction::ReadEventBuffer), 1) << lines().join('\n').toStdString();
    EXPECT_EQ(image.left(streamed ? 8000 : 8192), events.left(streamed ? 8000 : 8192));

    job.blockSize = 32300;
    ASSERT_EQ(run(LinkAction::ReadPhoneBase), 1);
    const qsizetype phoneBytes = streamed ? 32300 : 32512;
    EXPECT_EQ(phones.left(phoneBytes), phoneBase.left(phoneBytes));

    const QByteArray edited = randomBytes(32512, 3);
    // New phone-base contents are written back and compared over the same length the read moved.
    phones.replace(0, edited.size(), edited);
    ASSERT_EQ(run(LinkAction::WritePhoneBase), 1) << lines().join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(moduleMemory(ModuleMemories::kPhoneBaseOffset, phoneBytes), edited.left(phoneBytes));
}

TEST_P(BothProtocols, CountersRoundTripTheirExtremesAndWriteNonNumbersAsZero)
{
    // Covers zero, the largest 32-bit value, a number with trailing letters, a negative and a
    // value above 16 bits; the two non-numbers are stored as 0.
    job.counters = {QStringLiteral("0"), QStringLiteral("4294967295"), QStringLiteral("12a"), QStringLiteral("-1"),
                    QStringLiteral("65536")};
    ASSERT_EQ(run(LinkAction::WriteCounters), 1) << lines().join('\n').toStdString();
    EXPECT_TRUE(
        hasLine(QStringLiteral("                  INFO : Zapisane - odczytaj je jeszcze raz w celu sprawdzenia")));
    const std::array<quint32, 5> expected{0, 4294967295u, 0, 0, 65536};
    EXPECT_EQ(module_->memories().counters, expected);

    job.counters = {};
    ASSERT_EQ(run(LinkAction::ReadCounters), 1) << lines().join('\n').toStdString();
    // When read back as text, the zeroed entries come back as "0", not as the strings that were
    // written.
    const std::array<QString, 5> texts{QStringLiteral("0"), QStringLiteral("4294967295"), QStringLiteral("0"),
                                       QStringLiteral("0"), QStringLiteral("65536")};
    EXPECT_EQ(job.counters, texts);
    // The log numbers inputs from 1, so index 1 of the array appears as input 2.
    EXPECT_TRUE(hasLine(QStringLiteral("             Wejscie 2 : 4294967295")));
}

TEST_P(BothProtocols, ClearingRemovesThePasswordAndTheConfiguration)
{
    settings.identity.passwordSet = 'V';
    settings.identity.password = "4321";
    ASSERT_EQ(run(LinkAction::ClearPassword), 1) << lines().join('\n').toStdString();
    // The module has a password set, yet clearing it never asks the user for one.
    EXPECT_EQ(passwords.asked, 0);
    const ModuleMemories memories = module_->memories();
    EXPECT_FALSE(memories.passwordSet);
    EXPECT_FALSE(memories.configured);
}

INSTANTIATE_TEST_SUITE_P(Transfers, BothProtocols,
                         testing::Values(Protocol{"framed", false}, Protocol{"byteStream", true}), protocolName);

TEST_F(TransferFixture, ExternalMemoryReadWrapsTokensOverAThousandPages)
{
    // kExternalSize is 524288 bytes in 512-byte pages, which makes 1024 pages, as the two size
    // lines confirm.
    const QByteArray memory = randomBytes(ModuleMemories::kExternalSize, 9);
    setModuleMemory(0, memory);
    ASSERT_EQ(run(LinkAction::ReadExternalMemory), 1) << errors().join('\n').toStdString();
    EXPECT_EQ(image, memory);
    EXPECT_TRUE(hasLine(QStringLiteral("               Rozmiar : 524288")));
    EXPECT_TRUE(hasLine(QStringLiteral("        Rozmiar strony : 512")));
    EXPECT_EQ(view.position, 1);  // the session's end sets the bar to 1 of 1
}

TEST_F(TransferFixture, QebEventMemoryIsReadFromItsOwnPages)
{
    // qebMode moves the event read to kQebEventOffset and kQebEventSize instead of the ring used
    // above.
    job.qebMode = true;
    const QByteArray events = randomBytes(ModuleMemories::kQebEventSize, 4);
    setModuleMemory(ModuleMemories::kQebEventOffset, events);
    ASSERT_EQ(run(LinkAction::ReadEventBuffer), 1);
    EXPECT_EQ(image.left(events.size()), events);
}

// refusals is how many times in a row page 7 is refused; result is the value run is expected to
// return.
struct RefusalCase {
    int refusals;
    int result;
};

class PageRefusals : public TransferFixture, public testing::WithParamInterface<RefusalCase> {};

TEST_P(PageRefusals, AreAskedAgainTenTimesInARow)
{
    setModuleMemory(0, randomBytes(5120, 5));
    // Pages are 128 bytes, so page 7 covers bytes 896 to 1023 of the configuration.
    switches.refusePage = 7;
    switches.refuseTimes = GetParam().refusals;
    EXPECT_EQ(run(LinkAction::ReadConfiguration), GetParam().result);
    const bool reported = hasLine(QStringLiteral("!!!!!!!!!!!!!!!!!! BŁĄD !!!!!!!!!!!!!!!!!!"));
    // The error banner appears only when the read fails.
    EXPECT_EQ(reported, GetParam().result == 0);
    // Refusals are retried page by page inside one attempt; the session itself is never restarted.
    EXPECT_EQ(session.attemptsMade(), 1);
    if (GetParam().result == 1) {
        EXPECT_EQ(image.left(5120), moduleMemory(0, 5120));
    } else {
        // Pages before the refused one arrived; the refused one and the rest did not.
        EXPECT_EQ(image.left(7 * 128), moduleMemory(0, 7 * 128));
        EXPECT_EQ(image.mid(7 * 128, 128), QByteArray(128, '\0'));
        EXPECT_TRUE(hasLine(QStringLiteral("                 : PTL1_ERROR_WHILE_READ")));
    }
}

// One refusal and ten refusals are both absorbed; an eleventh refusal in a row fails the read.
INSTANTIATE_TEST_SUITE_P(Transfers, PageRefusals,
                         testing::Values(RefusalCase{1, 1}, RefusalCase{10, 1}, RefusalCase{11, 0}));

TEST_F(TransferFixture, RefusalsAreCountedPerPage)
{
    // Ten refusals of one page and then of the next: each page starts counting from zero.
    switches.refusePage = 3;
    switches.refuseTimes = 10;
    ASSERT_EQ(run(LinkAction::ReadConfiguration), 1);
    switches.refusePage = 4;
    switches.refuseTimes = 10;
    EXPECT_EQ(run(LinkAction::ReadConfiguration), 1);
}

TEST_F(TransferFixture, APageWithoutAnswerFailsAtOnce)
{
    // Page 2 gets no answer during a write, and unlike a refusal this is not retried.
    switches.silentPage = 2;
    EXPECT_EQ(run(LinkAction::WriteConfiguration), 0);
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Timeout podczas transmisji !!! ")});
    EXPECT_EQ(session.attemptsMade(), 1);
    // The write ended before the step that activates the new configuration.
    EXPECT_FALSE(hasLine(QStringLiteral("                  INFO : Aktywowanie nowej konfiguracji")));
}

TEST_F(TransferFixture, ByteStreamReadOfAnUnconfiguredModuleFailsBeforeAnyDataByte)
{
    useByteStream();
    // 'I' marks the module as holding no configuration, so the byte-stream read is refused before
    // any data moves and the image stays zero.
    settings.identity.configurationPresent = 'I';
    setModuleMemory(0, randomBytes(1024, 6));
    EXPECT_EQ(run(LinkAction::ReadInternalMemory), 0);
    EXPECT_EQ(errors(), (QStringList{QStringLiteral("Pusta konfiguracja/historia modułu - nie można jej odczytać !"),
                                     QStringLiteral("Podpowiedź: Moduł należy najpierw zaprogramować, by mógł być "
                                                    "odczytywany.")}));
    EXPECT_EQ(image.left(1024), QByteArray(1024, '\0'));

    // A write is what such a module needs, and it goes through.
    job.blockSize = 5120;
    image.replace(0, 5120, randomBytes(5120, 8));
    EXPECT_EQ(run(LinkAction::WriteConfiguration), 1);
    EXPECT_EQ(moduleMemory(0, 5120), image.left(5120));
}

TEST_F(TransferFixture, ByteStreamRefusesAWrongPassword)
{
    useByteStream();
    // The refusal comes before any data moves, so the only error is the password message.
    switches.wrongPassword = true;
    job.blockSize = 5120;
    EXPECT_EQ(run(LinkAction::ReadConfiguration), 0);
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Hasło niepoprawne.")});
}

TEST_F(TransferFixture, AMissingByteStreamAnswerIsBridgedByTheTrickStepButFailsARead)
{
    useByteStream();
    const QByteArray config = randomBytes(5120, 10);
    setModuleMemory(0, config);
    switches.echoFault = TransferSwitches::EchoFault::Missing;
    // Byte 100 is dropped. The log shows the trick step resuming at 101, and only the bytes before
    // the gap are compared.
    switches.echoFaultAt = 100;
    job.blockSize = 5120;
    EXPECT_EQ(run(LinkAction::ReadConfiguration), 0);
    EXPECT_TRUE(hasLine(QStringLiteral("                Trick@ : 101")));
    // The skipped byte never came: a read that reported success would hand on a byte the module never sent.
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Brak bajtu 100 - odczyt niepełny, spróbuj jeszcze raz")});
    EXPECT_EQ(image.left(99), config.left(99));
}

struct EchoCase {
    bool verify;
    int result;
};

class WrongEcho : public TransferFixture, public testing::WithParamInterface<EchoCase> {};

TEST_P(WrongEcho, FailsAWriteOnlyWhenVerified)
{
    useByteStream();
    switches.echoFault = TransferSwitches::EchoFault::Wrong;
    switches.echoFaultAt = 50;
    job.blockSize = 5120;
    job.verify = GetParam().verify;
    // Filling the image with 'a' makes the expected memory byte 97, the code of 'a', which the
    // error line reports at offset 50.
    image.replace(0, 5120, QByteArray(5120, 'a'));
    EXPECT_EQ(run(LinkAction::WriteConfiguration), GetParam().result);
    if (GetParam().result == 0) {
        ASSERT_EQ(errors().size(), 2);
        EXPECT_EQ(errors()[0], QStringLiteral("Błąd transmisji [2] - spróbuj jeszcze raz... [Rcvd:158!=Mem:97@50]"));
        EXPECT_EQ(errors()[1], QStringLiteral("rd 0"));
    }
}

// With verification on, the wrong echo fails the write with two error lines; with it off, the
// write succeeds.
INSTANTIATE_TEST_SUITE_P(Transfers, WrongEcho, testing::Values(EchoCase{true, 0}, EchoCase{false, 1}));

TEST_F(TransferFixture, StopAskedForEndsBetweenTwoPages)
{
    // Wraps the fixture's view and forwards every call to it, but raises the job's stop flag when
    // progress reports 5 of 40.
    class StoppingView final : public SessionView {
    public:
        StoppingView(SessionView &inner, TransferJob &job) : inner_(inner), job_(job) {}
        void clearLog() override { inner_.clearLog(); }
        void setProgress(int position, int maximum) override
        {
            inner_.setProgress(position, maximum);
            // 5120 bytes in 128-byte pages make 40 pages, so the stop is seen after the fifth
            // page.
            if (position == 5 && maximum == 40)
                job_.stopRequested = true;
        }
        void sessionFinished(const SessionOutcome &outcome) override { inner_.sessionFinished(outcome); }

    private:
        SessionView &inner_;
        TransferJob &job_;
    } stopping(view, job);
    // A separate session is built around the stopping view. The settings go to the module directly
    // because this session is started with talkToDevice, not through run.
    CommSession stoppable(port, clock, log, stopping, passwords, memory);
    stoppable.setJob(&job);
    const QByteArray config = randomBytes(5120, 11);
    setModuleMemory(0, config);
    module_->setLoaderSettings(settings);
    EXPECT_EQ(stoppable.talkToDevice(LinkAction::ReadConfiguration), 0);
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Przerwano przez użytkownika")});
    // Five pages, 640 bytes, arrived; the sixth page is still zero.
    EXPECT_EQ(image.left(5 * 128), config.left(5 * 128));
    EXPECT_EQ(image.mid(5 * 128, 128), QByteArray(128, '\0'));
    // Even a stopped session resets the module on exit.
    EXPECT_TRUE(hasLine(QStringLiteral("                  INFO : Reset on exit")));
}
