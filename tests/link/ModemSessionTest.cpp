/*
 * Runs a session's SMS-sending modem mode against a simulated module and checks the AT dialogue,
 * the log and what the module recorded as sent. The ModemSessionTest constructor sets firmware
 * 10.1 and an SMS job with an empty PIN. setModem then picks the SIM state, the network
 * registration and a dialogue step that answers with an error. A first send resets the module into
 * the loader, restarts it into firmware and leaves the port open in modem mode, so a second send
 * resumes without either. A reset module makes the session fall back to the full path. The last
 * test exercises classifyGsmAnswer on its own against lists of modem lines.
 */
#include "SessionFixture.h"

#include "link/GsmAnswer.h"
#include "link/TransferJob.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kavdex {
namespace {

// Sent unchanged; it only has to match what the module records.
const QString kSmsText = QStringLiteral("*PPABNGBGCGD");
const QString kNumber = QStringLiteral("+48600100200");

// The message of an error line, without the decoder's report after it.
QString errorMessage(const QString &line)
{
    // Captures the text between the error mark and the three spaces before the decoder's report; a
    // line without both parts yields an empty string.
    static const QRegularExpression pattern(QStringLiteral("^#BŁĄD# (.*)   \\[ parse:"));
    const QRegularExpressionMatch match = pattern.match(line);
    return match.hasMatch() ? match.captured(1) : QString();
}

class ModemSessionTest : public SessionFixture {
protected:
    ModemSessionTest()
    {
        // Version 10.1 is the lowest firmware that ModulesWithoutAModemPassageAreRefused accepts
        // for platform 1200.
        settings.identity.firmwareVersion[0] = 10;
        settings.identity.firmwareVersion[1] = 1;
        job.sms = {QString(), kNumber, kSmsText};
        session.setJob(&job);
    }

    void setModem(SimCardState sim, NetworkRegistration registration = NetworkRegistration::Home,
                  ModemStep errorAt = ModemStep::None)
    {
        // The module's PIN is always 4321; only the SIM state, the registration and the failing
        // step vary.
        module_->setModemSwitches(
            {.sim = sim, .pin = QStringLiteral("4321"), .registration = registration, .errorAt = errorAt});
    }
    int sendSms() { return run(LinkAction::ModemMode); }
    [[nodiscard]] QStringList errors() const
    {
        // Keeps only error lines, so ordinary progress lines never count as errors.
        QStringList messages;
        for (const QString &line : lines())
            if (!errorMessage(line).isEmpty())
                messages.append(errorMessage(line));
        return messages;
    }

    TransferJob job;
};

TEST_F(ModemSessionTest, ReadySimSendsTheSmsAndLeavesThePortOpenInModemMode)
{
    ASSERT_EQ(sendSms(), 1);
    EXPECT_EQ(module_->sentSms(), (std::vector<SentSms>{{kNumber, kSmsText}}));
    // The log ends with the message, an empty line and a time line, so the first of the last three
    // lines is the last real message.
    EXPECT_EQ(lines().last(3).first(),
              QStringLiteral("Wysłano SMS o treści \"*PPABNGBGCGD\" na numer \"+48600100200\""));
    EXPECT_TRUE(hasLine(QStringLiteral("Zalogowany (sieć macierzysta).")));
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(module_->inModemMode());
    // The reset into the loader and the restart into the firmware; none on exit.
    EXPECT_EQ(restarts(), 2);
    EXPECT_FALSE(hasLine(labelLine(QStringLiteral("INFO"), QStringLiteral("Reset on exit"))));
    EXPECT_EQ(view.attempts, 1);
}

TEST_F(ModemSessionTest, SecondSmsResumesWithoutResetOrIdentification)
{
    ASSERT_EQ(sendSms(), 1);
    const int restartsAfterFirst = restarts();
    job.sms.text = QStringLiteral("*R");
    ASSERT_EQ(sendSms(), 1);
    EXPECT_EQ(restarts(), restartsAfterFirst);
    EXPECT_TRUE(hasLine(QStringLiteral("Połączenie wznowione.")));
    // A resumed session skips identification, so the action line is not logged again.
    EXPECT_FALSE(hasLine(labelLine(QStringLiteral("Akcja"), QStringLiteral("Tryb modemu..."))));
    EXPECT_EQ(module_->sentSms().size(), 2U);
    EXPECT_EQ(module_->sentSms().back().text, QStringLiteral("*R"));
}

TEST_F(ModemSessionTest, ResumeOnAResetModuleFallsBackToTheFullSession)
{
    ASSERT_EQ(sendSms(), 1);
    // Power cycled behind the program's back: the loader does not answer AT commands.
    module_->setResetLine(true, clock.nowMs());
    module_->setResetLine(false, clock.nowMs());
    // The send still succeeds: the resume falls back to the full session, whose action line
    // appears again.
    ASSERT_EQ(sendSms(), 1);
    EXPECT_EQ(lines().count(QStringLiteral("Reconnect...")), 3);
    EXPECT_TRUE(hasLine(labelLine(QStringLiteral("Akcja"), QStringLiteral("Tryb modemu..."))));
    EXPECT_EQ(module_->sentSms().size(), 2U);
}

TEST_F(ModemSessionTest, SimPinIsEnteredFromTheJob)
{
    setModem(SimCardState::PinRequired);
    job.sms.pin = QStringLiteral("4321");
    ASSERT_EQ(sendSms(), 1);
    EXPECT_TRUE(hasLine(QStringLiteral("Karta SIM odpowiada : GSM_ANSWER_CPIN_SIM_PIN")));
    EXPECT_TRUE(hasLine(QStringLiteral("PIN OK.")));
    EXPECT_EQ(module_->sentSms().size(), 1U);
}

TEST_F(ModemSessionTest, EmptyPinForASimThatAsksForOneIsSentAsTwoQuotes)
{
    setModem(SimCardState::PinRequired);
    EXPECT_EQ(sendSms(), 0);
    const std::vector<QByteArray> commands = module_->modemCommands();
    // An empty PIN is still sent, as an empty pair of quotes.
    EXPECT_NE(std::find(commands.begin(), commands.end(), QByteArray("AT+CPIN=\"\"\r\n")), commands.end());
    EXPECT_EQ(lines().last(3).first(), QStringLiteral("Błąd PIN : GSM_ANSWER_ERROR"));
    EXPECT_TRUE(module_->sentSms().empty());
}

// Each failure of the dialogue ends the session with its line and sends nothing.
TEST_F(ModemSessionTest, DialogueFailuresEndWithTheirLine)
{
    struct Case {
        SimCardState sim;
        ModemStep errorAt;
        const char *lastLine;
    };
    const Case cases[] = {
        {SimCardState::PukRequired, ModemStep::None, "Błąd karty SIM : GSM_ANSWER_CPIN_SIM_PUK"},
        {SimCardState::Ready, ModemStep::SimStatus, "Błąd karty SIM : GSM_ANSWER_ERROR"},
        {SimCardState::Ready, ModemStep::TextMode, "Błąd ustawianie formatu tekstowego : GSM_ANSWER_ERROR"},
        {SimCardState::Ready, ModemStep::SendSms, "Błąd w formacie numeru telefonu ? : GSM_ANSWER_ERROR"},
        {SimCardState::Ready, ModemStep::SmsText, "Błąd wysłania SMSa, spróbuj jeszcze raz : GSM_ANSWER_ERROR"},
        // Tries used up without a message of their own.
        {SimCardState::Ready, ModemStep::EchoOff, "Czekam na odpowiedź modemu."},
        {SimCardState::Ready, ModemStep::SmsReady, "Czekam na gotowość do wysyłania SMS."},
    };
    for (const Case &c : cases) {
        // Toggling the reset line before each case makes every send start from the loader instead
        // of resuming the previous case's session.
        module_->setResetLine(true, clock.nowMs());
        module_->setResetLine(false, clock.nowMs());
        setModem(c.sim, NetworkRegistration::Home, c.errorAt);
        SCOPED_TRACE(c.lastLine);
        EXPECT_EQ(sendSms(), 0);
        // After the line come the empty line and the time line.
        EXPECT_EQ(lines().last(3).first(), QString::fromUtf8(c.lastLine));
    }
    EXPECT_TRUE(module_->sentSms().empty());
}

TEST_F(ModemSessionTest, RegistrationHomeRoamingAndNever)
{
    setModem(SimCardState::Ready, NetworkRegistration::Roaming);
    ASSERT_EQ(sendSms(), 1);
    EXPECT_TRUE(hasLine(QStringLiteral("Zalogowany (roaming).")));

    // Closes the port that the roaming send left open before the next send.
    port.close();
    setModem(SimCardState::Ready, NetworkRegistration::Never);
    const qint64 before = clock.nowMs();
    EXPECT_EQ(sendSms(), 0);
    EXPECT_EQ(lines().last(3).first(), QStringLiteral("Czekam na zalogowanie do sieci GSM."));
    // Sixty tries, half a second apart.
    EXPECT_GE(clock.nowMs() - before, 60 * 500);
    // The count stays at the single SMS sent while roaming.
    EXPECT_EQ(module_->sentSms().size(), 1U);
}

TEST_F(ModemSessionTest, ModulesWithoutAModemPassageAreRefused)
{
    struct Case {
        int platform;
        quint8 major;
        quint8 minor;
        char firmwareProtocol;
        const char *error;  // nullptr: accepted
    };
    const Case cases[] = {
        {3, 10, 1, '1', "To urządzenie nie obsługuje trybu MODEM"},
        {1200, 10, 0, '1', "Za niska wersja firmware - wgraj nowszą"},
        {1200, 9, 99, '1', "Za niska wersja firmware - wgraj nowszą"},
        {1200, 10, 1, '1', nullptr},
        {1200, 10, 2, '1', nullptr},
        {1200, 10, 1, 'Z',
         "Firmware urządzenia odpowiada protokołem bajtowym - tryb MODEM wymaga firmware z ramkami PTL1"},
    };
    for (const Case &c : cases) {
        // Packs the case into one number for the trace; for example, platform 1200 with firmware
        // 10.1 gives 12001001.
        SCOPED_TRACE(c.platform * 10000 + c.major * 100 + c.minor);
        port.close();
        settings.identity.platformCode = c.platform;
        settings.identity.firmwareVersion[0] = c.major;
        settings.identity.firmwareVersion[1] = c.minor;
        // 'Z' is refused with the byte-protocol message, while '1' passes this check.
        settings.identity.firmwareProtocol = c.firmwareProtocol;
        const int result = sendSms();
        if (c.error == nullptr) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(errors(), QStringList{QString::fromUtf8(c.error)});
            // Refused modules never reach the wait for the transmitter.
            EXPECT_FALSE(hasLine(QStringLiteral("Czekam na zgłoszenie się nadajnika.")));
        }
    }
}

TEST(GsmAnswer, ClassesAreTestedInTheirOrder)
{
    struct Case {
        QList<QByteArray> lines;
        QByteArray rest;
        GsmAnswer answer;
        bool result;
        bool echo;
    };
    // Echo is recognised only against this command, so the CMGS lines below do not count as
    // echoes.
    const QByteArray command = "AT+CPIN?\r\n";
    // Each line ends in "\r\n\n". rest holds the bytes after the last complete line, which is
    // where the "> " prompt arrives; extra text after the prompt makes the answer Unknown.
    const Case cases[] = {
        {{}, "", GsmAnswer::Timeout, false, false},
        {{"AT+CPIN?\r\n\n", "junk\r\n\n"}, "", GsmAnswer::Unknown, false, true},
        {{"AT+CPIN?\r\n\n", "\r\n\n", "+CPIN: READY\r\n\n", "OK\r\n\n"}, "", GsmAnswer::CpinReady, true, true},
        {{"+CPIN: SIM PIN2\r\n\n", "OK\r\n\n"}, "", GsmAnswer::CpinSimPin2, true, false},
        {{"+CPIN: SIM PUK2\r\n\n"}, "", GsmAnswer::CpinSimPuk2, false, false},
        {{"AT+CPIN?\r\n\n", "ERROR\r\n\n"}, "", GsmAnswer::Error, false, true},
        {{"AT+CMGS=\"1\"\r\n\n", "\r\n\n"}, "> ", GsmAnswer::Prompt, true, false},
        {{"x\r\n\n"}, "> x", GsmAnswer::Unknown, false, false},
        {{"+CMGS: 4\r\n\n", "OK\r\n\n"}, "", GsmAnswer::SmsSent, true, false},
    };
    for (const Case &c : cases) {
        const GsmReply reply = classifyGsmAnswer(c.lines, c.rest, command);
        // Comparing names makes a failure print readable answers instead of raw enum values.
        EXPECT_EQ(gsmAnswerName(reply.answer), gsmAnswerName(c.answer)) << c.lines.join('|').toStdString();
        EXPECT_EQ(reply.result, c.result) << c.lines.join('|').toStdString();
        EXPECT_EQ(reply.echo, c.echo) << c.lines.join('|').toStdString();
    }
}

}  // namespace
}  // namespace kavdex
