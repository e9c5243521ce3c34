/*
 * Feeds AT commands to the VirtualModem one at a time and compares its exact replies, with
 * answer() stripping the echo of each command. A SIM that wants a PIN refuses any other PIN, stays
 * unregistered until the right PIN arrives, and locks again on powerUp(). An SMS needs text mode,
 * gets a "> " prompt and is recorded only at Ctrl-Z, and the error switch fails exactly the one
 * step it names. The file also checks that takeModemOption() fills ModemSwitches from command-line
 * words and tells bad values apart from options that are not its own.
 */
#include "sim/ModemOptions.h"
#include "sim/VirtualModem.h"

#include <gtest/gtest.h>

namespace kavdex {
namespace {

// The modem's answer to one command, without the module's echo of it.
QByteArray answer(VirtualModem &modem, const QByteArray &command)
{
    // pass() returns all the modem output for this input, which must begin with the input echoed
    // back.
    const QByteArray out = modem.pass(command);
    EXPECT_TRUE(out.startsWith(command));
    // What follows the echo is the modem's own reply; an empty result means it said nothing.
    return out.mid(command.size());
}

TEST(VirtualModem, SimInPinStateTakesOnlyItsPin)
{
    VirtualModem modem;
    // The designated initialisers leave every other switch at its default.
    modem.setSwitches({.sim = SimCardState::PinRequired, .pin = QStringLiteral("0000")});
    EXPECT_EQ(answer(modem, "AT+CPIN?\r\n"), QByteArray("\r\n+CPIN: SIM PIN\r\n\r\nOK\r\n"));
    EXPECT_EQ(answer(modem, "AT+CPIN=\"\"\r\n"), QByteArray("\r\nERROR\r\n"));
    // While the card is locked, registration answers 0,2; after the right PIN it answers 0,1.
    EXPECT_EQ(answer(modem, "AT+CREG?\r\n"), QByteArray("\r\n+CREG: 0,2\r\n\r\nOK\r\n"));
    EXPECT_EQ(answer(modem, "AT+CPIN=\"0000\"\r\n"), QByteArray("\r\nOK\r\n"));
    EXPECT_EQ(answer(modem, "AT+CPIN?\r\n"), QByteArray("\r\n+CPIN: READY\r\n\r\nOK\r\n"));
    EXPECT_EQ(answer(modem, "AT+CREG?\r\n"), QByteArray("\r\n+CREG: 0,1\r\n\r\nOK\r\n"));
    // A restart of the module locks the card again.
    modem.powerUp();
    EXPECT_EQ(answer(modem, "AT+CPIN?\r\n"), QByteArray("\r\n+CPIN: SIM PIN\r\n\r\nOK\r\n"));
}

TEST(VirtualModem, SmsNeedsTextModeAndIsRecordedAtCtrlZ)
{
    VirtualModem modem;
    EXPECT_EQ(answer(modem, "AT+CMGS=\"600\"\r\n"), QByteArray("\r\nERROR\r\n"));
    EXPECT_EQ(answer(modem, "AT+CMGF=1\r\n"), QByteArray("\r\nOK\r\n"));
    EXPECT_EQ(answer(modem, "AT+CMGS=\"600\"\r\n"), QByteArray("\r\n> "));
    // Message text after the prompt gets no reply and does not send anything yet.
    EXPECT_EQ(answer(modem, "*A1"), QByteArray());
    EXPECT_TRUE(modem.sent().empty());
    // Ctrl-Z (0x1A) ends the text. The modem then answers with a message reference and records the
    // number and the text.
    EXPECT_EQ(answer(modem, "\x1A"), QByteArray("\r\n+CMGS: 1\r\n\r\nOK\r\n"));
    EXPECT_EQ(modem.sent(), (std::vector<SentSms>{{QStringLiteral("600"), QStringLiteral("*A1")}}));
}

TEST(VirtualModem, ErrorOnDemandAnswersThatStepOnly)
{
    const std::pair<ModemStep, QByteArray> steps[] = {
        {ModemStep::EchoOff, "ATE0\r\n"},          {ModemStep::SimStatus, "AT+CPIN?\r\n"},
        {ModemStep::Registration, "AT+CREG?\r\n"}, {ModemStep::TextMode, "AT+CMGF=1\r\n"},
        {ModemStep::SmsReady, "AT+CCALR?\r\n"},
    };
    // A fresh modem for each step, so that every command answers ERROR exactly when it is the
    // chosen step and replies normally otherwise.
    for (const auto &[step, command] : steps) {
        VirtualModem modem;
        modem.setSwitches({.errorAt = step});
        for (const auto &[other, otherCommand] : steps)
            EXPECT_EQ(answer(modem, otherCommand) == "\r\nERROR\r\n", other == step) << otherCommand.constData();
    }
}

TEST(ModemOptions, SwitchesAndTheirWords)
{
    const QStringList arguments{QStringLiteral("--sim"),          QStringLiteral("puk"),
                                QStringLiteral("--registration"), QStringLiteral("roaming"),
                                QStringLiteral("--modem-error"),  QStringLiteral("cmgf"),
                                QStringLiteral("--sim-pin"),      QStringLiteral("9999")};
    ModemSwitches switches;
    // Each call must leave i on the value it consumed, so that ++i lands on the next option; all
    // four option/value pairs must be Taken.
    for (qsizetype i = 0; i < arguments.size(); ++i)
        ASSERT_EQ(takeModemOption(arguments, &i, &switches), OptionMatch::Taken) << i;
    EXPECT_EQ(switches.sim, SimCardState::PukRequired);
    EXPECT_EQ(switches.registration, NetworkRegistration::Roaming);
    EXPECT_EQ(switches.errorAt, ModemStep::TextMode);
    EXPECT_EQ(switches.pin, QStringLiteral("9999"));

    // Reset before each call, since a call can move i.
    qsizetype i = 0;
    // An unknown word for a known option is BadValue, and so is a known option with nothing after
    // it.
    EXPECT_EQ(takeModemOption({QStringLiteral("--sim"), QStringLiteral("locked")}, &i, &switches),
              OptionMatch::BadValue);
    i = 0;
    EXPECT_EQ(takeModemOption({QStringLiteral("--registration")}, &i, &switches), OptionMatch::BadValue);
    i = 0;
    // An option that belongs to another parser is NotMine, not an error.
    EXPECT_EQ(takeModemOption({QStringLiteral("--baud")}, &i, &switches), OptionMatch::NotMine);
}

}  // namespace
}  // namespace kavdex
