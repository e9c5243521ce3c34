/*
 * Drives CommSession against the simulated module that SessionFixture provides, through the
 * fixture's run(), its log lines and its view, password and memory recorders. The first tests
 * check one whole successful session line by line and the two list dialects. A parameterised suite
 * then covers the failure paths: each case alters the loader settings, then checks the error lines
 * of the last attempt and how many attempts were made. The rest wrap the fixture's port in small
 * Port classes that break writes, chatter, send a made-up identification or report a latency, and
 * build their own CommSession over that port.
 */
#include "ForwardingPort.h"
#include "SessionFixture.h"

#include "link/TransferJob.h"

#include <QRegularExpression>

using namespace kavdex;

namespace {

const QString kNoStxFirstLine = QStringLiteral("#BŁĄD# Błędna odpowiedź po restarcie (brak STX) !");

// Keeps only the "#BŁĄD# " lines, each cut down to the message between that mark and the three
// spaces before "[ parse:", in log order; any other line is skipped, so a plain INFO line never
// reaches the comparison.
QStringList errorMessages(const QStringList &lines)
{
    QStringList messages;
    // Static so the pattern is compiled once for the whole test binary, not once per call.
    static const QRegularExpression pattern(QStringLiteral("^#BŁĄD# (.*)   \\[ parse:"));
    for (const QString &line : lines) {
        if (const auto match = pattern.match(line); match.hasMatch())
            messages << match.captured(1);
    }
    return messages;
}

}  // namespace

TEST_F(SessionFixture, FramedModuleIdentifiesLeavesTheLoaderAndResetsOnExit)
{
    // A result of 1 means success; the failure cases below expect 0.
    EXPECT_EQ(run(LinkAction::AskFirmware), 1);
    // The whole log of one AskFirmware run, in order: the reset and identification, then a restart
    // of the transmission with its own reset, STX and ETX, and the reset on exit. The empty string
    // is the blank line the session writes before its timing line.
    const QStringList expected{
        QStringLiteral("    Port komunikacyjny : sim @115200 bps"),
        QStringLiteral("                 Akcja : Pytanie o firmware"),
        QStringLiteral("                  INFO : Reset activated !"),
        QStringLiteral("         Boot protocol : 1"),
        QStringLiteral("   Platforma sprzętowa : [120] LUPO-CID&4/2"),
        QStringLiteral("         Numer seryjny : 0000012345"),
        QStringLiteral("        Data produkcji : 2024-maj"),
        QStringLiteral("    Wersja bootloadera : 10.02 f07 [A]"),
        QStringLiteral("       Czas odpowiedzi : 0"),
        QStringLiteral("       Wersja firmware : 04.01 f22"),
        QStringLiteral("          Fmr protocol : 1"),
        QStringLiteral("     Czy jest firmware : TAK"),
        QStringLiteral(" Czy jest konfiguracja : TAK"),
        QStringLiteral("        Czy jest hasło : NIE"),
        QStringLiteral("                  INFO : Restart transmisji"),
        QStringLiteral("                  INFO : Reset activated !"),
        QStringLiteral("                  INFO : STX received (booloader)"),
        QStringLiteral("                  INFO : ETX received (bootloader)"),
        QStringLiteral("                  INFO : Reset activated !"),
        QStringLiteral("                  INFO : Reset on exit"),
        QString(),
    };
    const QStringList got = lines();
    // One more line than expected: the "Czas wykonania" timing line, whose value varies from run
    // to run, so it is matched by pattern below instead of compared.
    ASSERT_EQ(got.size(), expected.size() + 1);
    EXPECT_EQ(got.first(expected.size()), expected);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^ {8}Czas wykonania : \\d+(\\.\\d+)?s$")).match(got.last()).hasMatch())
        << got.last().toStdString();
    // One attempt, and a progress bar that ends at 1 of 1.
    EXPECT_EQ(view.attempts, 1);
    ASSERT_TRUE(view.outcome);
    EXPECT_EQ(view.outcome->result, 1);
    EXPECT_TRUE(view.outcome->completed);
    EXPECT_EQ(view.position, 1);
    EXPECT_EQ(view.maximum, 1);
    // The session closes the port itself when it ends.
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(passwords.asked, 0);
}

// One list dialect: its name becomes the test name's suffix, and lines are the identification
// lines it must produce.
struct DialectCase {
    const char *name;
    LoaderDialect dialect;
    int platformCode;
    QStringList lines;
};

class SessionDialects : public SessionFixture, public testing::WithParamInterface<DialectCase> {};

TEST_P(SessionDialects, ListModulesAreReadAndLeaveTheirLoaderWithTheirFlags)
{
    // The flags are set to values the framed test does not use, so each expected line below can
    // only come from this module's identification: 'Z' shows up as the protocol,
    // configurationPresent 'I' is shown as NIE and passwordSet 'V' as TAK.
    settings.identity.dialect = GetParam().dialect;
    settings.identity.platformCode = GetParam().platformCode;
    settings.identity.firmwareProtocol = 'Z';
    settings.identity.configurationPresent = 'I';
    settings.identity.passwordSet = 'V';
    settings.identity.eventWriteIndex = 77;
    EXPECT_EQ(run(LinkAction::AskFirmware), 1);
    for (const QString &line : GetParam().lines)
        EXPECT_TRUE(hasLine(line)) << line.toStdString();
    EXPECT_TRUE(hasLine(QStringLiteral("          Fmr protocol : Z")));
    EXPECT_TRUE(hasLine(QStringLiteral(" Czy jest konfiguracja : NIE")));
    EXPECT_TRUE(hasLine(QStringLiteral("        Czy jest hasło : TAK")));
    // The event write index from the identification is handed on to the memory recorder.
    EXPECT_EQ(memory.eventWriteIndex, 77);
    EXPECT_EQ(view.attempts, 1);
    // Action 0 never asks for the password.
    EXPECT_EQ(passwords.asked, 0);
}

// The third argument turns each case's name into the test's suffix, for example
// SessionDialects/Dialects/Semicolon.
INSTANTIATE_TEST_SUITE_P(Dialects, SessionDialects,
                         testing::Values(DialectCase{"Semicolon",
                                                     LoaderDialect::SemicolonList,
                                                     1600,
                                                     {QStringLiteral("         Boot protocol : Z"),
                                                      QStringLiteral("   Platforma sprzętowa : [160] LUPO5-CID&4/2"),
                                                      QStringLiteral("         Numer seryjny : 1600012345"),
                                                      QStringLiteral("        Data produkcji : 2024-maj"),
                                                      QStringLiteral("    Wersja bootloadera : 10.00 f00 [A]"),
                                                      QStringLiteral("       Czas odpowiedzi : 5"),
                                                      QStringLiteral("       Wersja firmware : 04.01 f22")}},
                                         DialectCase{"Slash",
                                                     LoaderDialect::SlashList,
                                                     0,
                                                     {QStringLiteral("         Boot protocol : Z"),
                                                      QStringLiteral("   Platforma sprzętowa : [0] Varno-5"),
                                                      QStringLiteral("         Numer seryjny : 0000012345"),
                                                      QStringLiteral("        Data produkcji : 2000"),
                                                      QStringLiteral("    Wersja bootloadera : 10.00 f00 [A]"),
                                                      QStringLiteral("       Czas odpowiedzi : 5"),
                                                      QStringLiteral("       Wersja firmware : 04.00 f22")}}),
                         [](const testing::TestParamInfo<DialectCase> &info) { return std::string(info.param.name); });

// One failure path: setUp changes the loader settings before the run, action is the action run,
// attempts is the count that view and session must both report.
struct FailureCase {
    const char *name;
    void (*setUp)(LoaderSettings &);
    LinkAction action;
    QStringList errors;  // the error lines of the last attempt, in order
    int attempts;
    QString plainLine;  // a line that is not an error line, if any
};

class SessionFailures : public SessionFixture, public testing::WithParamInterface<FailureCase> {};

TEST_P(SessionFailures, EndWithTheirLinesAfterTheRightNumberOfAttempts)
{
    // Only the settings change; port, clock and recorders stay the fixture's own.
    GetParam().setUp(settings);
    EXPECT_EQ(run(GetParam().action), 0);
    // The whole list is compared, so an extra or missing error line fails the case just as a wrong
    // one does.
    EXPECT_EQ(errorMessages(lines()), GetParam().errors);
    EXPECT_EQ(view.attempts, GetParam().attempts);
    EXPECT_EQ(session.attemptsMade(), GetParam().attempts);
    if (!GetParam().plainLine.isEmpty()) {
        EXPECT_TRUE(hasLine(GetParam().plainLine));
    }
    // Every case here still completes (completed is true) with result 0; an unexpected port error
    // instead leaves completed false, as PortErrorEndsWithTheUnexpectedErrorLine shows.
    ASSERT_TRUE(view.outcome);
    EXPECT_EQ(view.outcome->result, 0);
    EXPECT_TRUE(view.outcome->completed);
    EXPECT_TRUE(lines().last().contains(QStringLiteral("Czas wykonania")));
}

// Shared by the NoFirmware case as the last of its three error lines.
const QString kWeb = QStringLiteral("Możesz go pobrać ze strony www.orvel.pl");

// The cases with 10 attempts are retried after each failure; those with 1 end at the first
// failure.
INSTANTIATE_TEST_SUITE_P(
    Paths, SessionFailures,
    testing::Values(
        FailureCase{
            "NoStx",
            [](LoaderSettings &s) { s.faults.noStx = true; },
            LinkAction::AskFirmware,
            {QStringLiteral("Błędna odpowiedź po restarcie (brak STX) !"),
             QStringLiteral("1. Spradź czy zgadza się wybrany port komunikacyjny."),
             QStringLiteral("2. Spradź czy nadajnik ma podłaczone poprawne zasilanie."),
             QStringLiteral("3. Jeśli korzystasz z przejściówki USB<->RS232 wyjmij i podłącz ją ponownie."),
             QStringLiteral("4. Sprawdź (jeśli to możliwe) kabel programujący (czy wtyczka RJ-45 kontaktuje).")},
            1,
            {}},
        FailureCase{"NothingAfterR",
                    [](LoaderSettings &s) { s.faults.silentAfterAsk = true; },
                    LinkAction::AskFirmware,
                    {QStringLiteral("Brak identyfikacji urządzenia lub błąd ramki danych: ##")},
                    1,
                    {}},
        FailureCase{"ThreeCharacters",
                    [](LoaderSettings &s) { s.faults.shortIdentification = true; },
                    LinkAction::AskFirmware,
                    {QStringLiteral("Brak identyfikacji urządzenia lub błąd ramki danych: #<11#"),
                     QStringLiteral("Wygląda na to, że może nie działać linia wysyłania danych (TX)"),
                     QStringLiteral("do urządzenia (PIN6 w RJ-45)")},
                    1,
                    {}},
        FailureCase{"BadChecksumEveryTime",
                    [](LoaderSettings &s) { s.faults.badIdentificationChecksums = 1000; },
                    LinkAction::AskFirmware,
                    {},
                    10,
                    QStringLiteral("Błąd otrzymanych danych : 3")},
        FailureCase{"UnknownProtocol",
                    [](LoaderSettings &s) { s.faults.unknownProtocol = true; },
                    LinkAction::AskFirmware,
                    {QStringLiteral("Nieznany protokół transmisji.")},
                    10,
                    {}},
        FailureCase{"UnsupportedPlatform",
                    [](LoaderSettings &s) { s.identity.platformCode = 999; },
                    LinkAction::AskFirmware,
                    {QStringLiteral("Ten Kavdex nie obsluguje tej platformy sprzętowej - skontaktuj się z Orvel")},
                    10,
                    QStringLiteral("   Platforma sprzętowa : [999] ?999?")},
        // A list module is never asked twice.
        FailureCase{"UnsupportedListPlatform",
                    [](LoaderSettings &s) {
                        // An unsupported list platform gives the same message as
                        // UnsupportedPlatform, but after one attempt instead of 10.
                        s.identity.dialect = LoaderDialect::SemicolonList;
                        s.identity.platformCode = 2990;
                    },
                    LinkAction::AskFirmware,
                    {QStringLiteral("Ten Kavdex nie obsluguje tej platformy sprzętowej - skontaktuj się z Orvel")},
                    1,
                    {}},
        FailureCase{"NoFirmware",
                    [](LoaderSettings &s) { s.identity.firmwarePresent = 'I'; },
                    LinkAction::AskFirmware,
                    {QStringLiteral("Urządzenie nie ma wgranego firmwaru"),
                     QStringLiteral("Jedyna dostępna akcja to wgranie firmwaru"), kWeb},
                    1,
                    {}},
        FailureCase{
            "NoConfiguration",
            [](LoaderSettings &s) { s.identity.configurationPresent = 'I'; },
            LinkAction::ReadConfiguration,
            {QStringLiteral("Urządzenie nie posiada konfiguracji, aby je odczytywać musi być najpierw zaprogramowane")},
            1,
            {}},
        FailureCase{"RestartWhenLeavingTheLoader",
                    [](LoaderSettings &s) { s.faults.restartOnLeave = true; },
                    LinkAction::AskFirmware,
                    {QStringLiteral("Urządzenie wykonało nieoczekiwany restart"),
                     QStringLiteral("Najprawdopodobniej układ pamięci EEPROM jest uszkodzony ! Spróbuj jeszcze raz")},
                    1,
                    {}},
        FailureCase{"NoEtx",
                    [](LoaderSettings &s) { s.faults.noEtx = true; },
                    LinkAction::AskFirmware,
                    {QStringLiteral("Brak ETX (wyjscie z bootloadera)")},
                    1,
                    {}},
        FailureCase{"WrongPasswordStopsAConfigurationRead",
                    [](LoaderSettings &s) {
                        // The module's password is "4321" and the fixture's password recorder is
                        // left as it stands, so the log-in is refused and the configuration read
                        // stops after one attempt.
                        s.identity.passwordSet = 'V';
                        s.identity.password = "4321";
                    },
                    LinkAction::ReadConfiguration,
                    {QStringLiteral("Złe hasło")},
                    1,
                    {}}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

TEST_F(SessionFixture, BadChecksumIsRetriedWithAFreshResetEachTime)
{
    // 1000 bad checksums are more than the attempts can use, so every attempt fails.
    settings.faults.badIdentificationChecksums = 1000;
    run(LinkAction::AskFirmware);
    // Each attempt resets the module to identify it and again at its end.
    EXPECT_EQ(restarts(), 2 * kSessionAttempts);
    EXPECT_TRUE(hasLine(QStringLiteral("                  INFO : Reset activated !")));
}

TEST_F(SessionFixture, ALaterAttemptCanSucceed)
{
    // Worked example: the first three identifications fail their checksum and the fourth passes,
    // so view.attempts is 4 and the log, which keeps the last attempt, has no checksum failure
    // line.
    settings.faults.badIdentificationChecksums = 3;
    EXPECT_EQ(run(LinkAction::AskFirmware), 1);
    EXPECT_EQ(view.attempts, 4);
    EXPECT_FALSE(hasLine(QStringLiteral("Błąd otrzymanych danych : 3")));
}

TEST_F(SessionFixture, MemoryReadsGoOnAfterAWrongPassword)
{
    settings.identity.passwordSet = 'V';
    settings.identity.password = "4321";
    // The 1024 zero bytes are the buffer the read fills; the job holds only a span over them, so
    // image and job must outlive the run.
    QByteArray image(1024, '\0');
    TransferJob job;
    job.image = std::span<char>(image.data(), image.size());
    session.setJob(&job);
    // Unlike ReadConfiguration, the memory read still succeeds after the refused log-in: "Złe
    // hasło" is logged and nobody is asked for a password.
    EXPECT_EQ(run(LinkAction::ReadInternalMemory), 1);
    EXPECT_EQ(errorMessages(lines()), QStringList{QStringLiteral("Złe hasło")});
    EXPECT_EQ(passwords.asked, 0);
}

TEST_F(SessionFixture, APasswordProtectedModuleAsksAndLogsIn)
{
    settings.identity.passwordSet = 'V';
    // The answer matches the module's password, so the window is asked once and the log-in
    // succeeds.
    settings.identity.password = "12";
    passwords.answer = QStringLiteral("12");
    run(LinkAction::ReadConfiguration);
    EXPECT_EQ(passwords.asked, 1);
    EXPECT_TRUE(hasLine(QStringLiteral("                  INFO : Wprowadź hasło")));
    EXPECT_TRUE(hasLine(QStringLiteral("                  INFO : Hasło poprawne")));
    EXPECT_FALSE(errorMessages(lines()).contains(QStringLiteral("Złe hasło")));
}

TEST_F(SessionFixture, WrongPasswordLineShowsTheRefusedAnswer)
{
    settings.identity.passwordSet = 'V';
    settings.identity.password = "4321";
    run(LinkAction::ReadConfiguration);
    const auto wrong = std::find_if(lines().cbegin(), lines().cend(),
                                    [](const QString &l) { return l.startsWith(QStringLiteral("#BŁĄD# Złe hasło")); });
    ASSERT_NE(wrong, lines().cend());
    // The refused line carries the bracketed parse state and the raw answer after the message;
    // errorMessages cuts this part away, so it is checked here on the full line.
    EXPECT_TRUE(wrong->contains(QStringLiteral("[ parse:0 answer:137 token s/r:0/0 ] <11")));
}

TEST_F(SessionFixture, NoPasswordAvailableEndsTheSessionWithTheReason)
{
    settings.identity.passwordSet = 'V';
    // An empty answer stands for a password window that gives no password; the session then ends
    // at once with "no password" instead of retrying.
    passwords.answer.reset();
    EXPECT_EQ(run(LinkAction::ReadConfiguration), 0);
    EXPECT_EQ(errorMessages(lines()), QStringList{QStringLiteral("no password")});
    EXPECT_EQ(view.attempts, 1);
}

TEST_F(SessionFixture, PortInUseIsReportedWithoutAFurtherAttempt)
{
    // A second port on the same module is opened first, so the session's own open fails.
    SimPort other(module_, clock);
    ASSERT_TRUE(other.open(nullptr));
    EXPECT_EQ(run(LinkAction::AskFirmware), 0);
    EXPECT_EQ(errorMessages(lines()).value(0), QStringLiteral("Nie można otworzyć portu: sim"));
    EXPECT_EQ(view.attempts, 1);
    // The port never opened, so nothing resets the module on exit.
    EXPECT_FALSE(hasLine(QStringLiteral("                  INFO : Reset on exit")));
}

TEST_F(SessionFixture, CountersHaveNoActionLine)
{
    run(LinkAction::ReadCounters);
    EXPECT_EQ(lines().value(1), QStringLiteral("                  INFO : Reset activated !"));
}

TEST_F(SessionFixture, DebugEchoShowsTheTraffic)
{
    session.primitives().setDebugEcho(true);
    run(LinkAction::AskFirmware);
    const QString all = lines().join(QLatin1Char('\n'));
    // With the echo on, each byte is logged in hex with its character: %S for the "R" sent (0x52)
    // and %R for the STX received (0x02).
    EXPECT_TRUE(all.contains(QStringLiteral(" %S 0x52 R")));
    EXPECT_TRUE(all.contains(QStringLiteral(" %R 0x02 ")));
}

namespace {

// A line that breaks after a number of writes, as an unplugged adapter does.
class BreakingPort final : public test::ForwardingPort {
public:
    // left_ counts the writes still allowed; with 2, writes one and two go through and every later
    // one fails without reaching the inner port.
    BreakingPort(Port &inner, int writesBeforeBreak) : ForwardingPort(inner), left_(writesBeforeBreak) {}
    bool write(QByteArrayView bytes) override { return left_-- > 0 && inner_.write(bytes); }

private:
    int left_;
};

}  // namespace

namespace {

// A line that answers "R" with noise and never falls silent until the next reset.
class ChatteringPort final : public test::ForwardingPort {
public:
    using ForwardingPort::ForwardingPort;
    bool write(QByteArrayView bytes) override
    {
        // Stays set once "R" is written, until setRts clears it.
        asked = asked || bytes == "R";
        return inner_.write(bytes);
    }
    QByteArray read(qsizetype maxBytes) override
    {
        const QByteArray bytes = inner_.read(maxBytes);
        // The inner port is still read so its bytes are drained, but once asked every read returns
        // a full buffer of 'A', so the identification never ends.
        return asked ? QByteArray(maxBytes, 'A') : bytes;
    }
    bool setRts(bool on) override
    {
        // A reset goes through setRts, so each attempt's reset stops the noise until that
        // attempt's own "R".
        asked = false;
        return inner_.setRts(on);
    }

    bool asked = false;
};

}  // namespace

TEST_F(SessionFixture, AnIdentificationThatNeverEndsIsCutShort)
{
    ChatteringPort chattering(port);
    // A session of its own over the chattering port; the fixture's session, log and recorders are
    // shared, so lines() sees its output.
    CommSession chatty(chattering, clock, log, view, passwords, memory);
    EXPECT_EQ(chatty.talkToDevice(LinkAction::AskFirmware), 0);
    EXPECT_EQ(errorMessages(lines()), QStringList{QStringLiteral("Nieznany protokół transmisji.")});
    // The session cuts the endless identification short and reports an unknown protocol, and since
    // every attempt's "R" starts the chatter again, every attempt fails the same way.
    EXPECT_EQ(chatty.attemptsMade(), kSessionAttempts);
}

TEST_F(SessionFixture, PortErrorEndsWithTheUnexpectedErrorLine)
{
    // Two writes pass and the third fails, partway through the first attempt.
    BreakingPort breaking(port, 2);
    CommSession broken(breaking, clock, log, view, passwords, memory);
    EXPECT_EQ(broken.talkToDevice(LinkAction::AskFirmware), 0);
    // The line users know, then what happened.
    EXPECT_EQ(lines().last(2),
              (QStringList{QStringLiteral("!!! NIEOCZEKIWANY BŁĄD !!!"), QStringLiteral("Błąd zapisu do portu sim")}));
    ASSERT_TRUE(view.outcome);
    EXPECT_FALSE(view.outcome->completed);
    EXPECT_FALSE(port.isOpen());
}

namespace {

// A loader that answers "R" with the given identification text.
class IdentifyingPort final : public Port {
public:
    // Implements Port directly instead of ForwardingPort, because read and waitForReadyRead must
    // answer from pending_ first.
    IdentifyingPort(Port &inner, QByteArray identification) : inner_(inner), identification_(std::move(identification))
    {
    }
    QString name() const override { return inner_.name(); }
    bool open(QString *error) override { return inner_.open(error); }
    void close() override { inner_.close(); }
    bool isOpen() const override { return inner_.isOpen(); }
    bool write(QByteArrayView bytes) override
    {
        // Each "R" queues the whole identification again; the inner port still receives the "R".
        if (bytes == "R")
            pending_ = identification_;
        return inner_.write(bytes);
    }
    QByteArray read(qsizetype maxBytes) override
    {
        if (pending_.isEmpty())
            return inner_.read(maxBytes);
        // Serves at most maxBytes per read, so a long identification comes out over several reads,
        // as from a real line.
        const QByteArray bytes = pending_.left(maxBytes);
        pending_.remove(0, bytes.size());
        return bytes;
    }
    // Reports data at once while queued bytes remain, without waiting on the inner port.
    bool waitForReadyRead(int limitMs) override { return !pending_.isEmpty() || inner_.waitForReadyRead(limitMs); }
    void purge() override { inner_.purge(); }
    bool setRts(bool on) override { return inner_.setRts(on); }
    bool setDtr(bool on) override { return inner_.setDtr(on); }

private:
    Port &inner_;
    QByteArray identification_;
    QByteArray pending_;
};

}  // namespace

TEST_F(SessionFixture, SlashListWithoutLoaderDigitEndsWithTheUnexpectedErrorLineAndItsReason)
{
    IdentifyingPort identifying(port, "5/G12/FW1005/2301234567");
    // This local session hides the fixture's member of the same name; the fixture's session is not
    // run here.
    CommSession session(identifying, clock, log, view, passwords, memory);
    EXPECT_EQ(session.talkToDevice(LinkAction::AskFirmware), 0);
    const QStringList got = lines();
    ASSERT_GE(got.size(), 2);
    EXPECT_EQ(got.at(got.size() - 2), QStringLiteral("!!! NIEOCZEKIWANY BŁĄD !!!"));
    // The last line gives the reason after the "NIEOCZEKIWANY BŁĄD" line: a hexadecimal digit was
    // expected where the text has none.
    EXPECT_TRUE(got.last().contains(QStringLiteral("cyfrą szesnastkową"))) << got.last().toStdString();
    // Ended where it stood: no further attempt, no reset on exit.
    EXPECT_EQ(session.attemptsMade(), 1);
    EXPECT_FALSE(got.contains(QStringLiteral("                  INFO : Reset on exit")));
    ASSERT_TRUE(view.outcome);
    EXPECT_FALSE(view.outcome->completed);
    EXPECT_FALSE(port.isOpen());
}

namespace {

// A port whose driver reports its latency, as the serial port does after its open.
class LatencyPort final : public test::ForwardingPort {
public:
    using ForwardingPort::ForwardingPort;
    QString latencyText() const override { return QStringLiteral("ASYNC_LOW_LATENCY włączone"); }
};

}  // namespace

TEST_F(SessionFixture, TheDebugEchoSaysWhichLatencyThePortWorksWith)
{
    const QString line = QStringLiteral("      Opóźnienie portu : ASYNC_LOW_LATENCY włączone");
    for (const bool echo : {false, true}) {
        // Cleared on each pass so hasLine sees only this pass's session; port and session are
        // built fresh for the same reason.
        log.clear();
        LatencyPort latency(port);
        CommSession session(latency, clock, log, view, passwords, memory);
        session.primitives().setDebugEcho(echo);
        EXPECT_EQ(session.talkToDevice(LinkAction::AskFirmware), 1);
        // The latency line is logged only with the debug echo on.
        EXPECT_EQ(hasLine(line), echo);
    }
}
