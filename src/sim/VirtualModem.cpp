/*
 * Simulates the modem behind the module's modem passage. pass records and echoes each chunk it
 * receives. It answers the chunk as one AT command line, or, after an accepted send-SMS command,
 * gathers message text until Ctrl-Z. SIM state, registration and an optional failing step come
 * from the switches. Entering the PIN unlocks the SIM, while text mode and registration gate
 * sending. Each completed message is stored and answered with a rising reference number.
 */
#include "sim/VirtualModem.h"

#include "base/Cp1250.h"
#include "link/ModemProtocol.h"

namespace kavdex {
namespace {

constexpr char kOk[] = "\r\nOK\r\n";
constexpr char kError[] = "\r\nERROR\r\n";

QByteArray resultLine(QByteArrayView line)
{
    // An information answer is wrapped in CR LF and followed by the OK result, so "X" becomes CR
    // LF X CR LF CR LF OK CR LF.
    return "\r\n" + line.toByteArray() + "\r\n" + kOk;
}

// The text between the first pair of double quotes.
QByteArray quotedArgument(const QByteArray &command, qsizetype from)
{
    const qsizetype open = command.indexOf('"', from);
    const qsizetype close = open < 0 ? -1 : command.indexOf('"', open + 1);
    // Without both an opening and a closing quote the result is empty; for example, AT+X="123"
    // gives 123.
    return close < 0 ? QByteArray() : command.mid(open + 1, close - open - 1);
}

}  // namespace

void VirtualModem::setSwitches(const ModemSwitches &switches)
{
    switches_ = switches;
    // Setting the switches also resets the SIM to its configured state, so an earlier PIN entry is
    // forgotten.
    sim_ = switches.sim;
}

void VirtualModem::powerUp()
{
    modemMode_ = false;
    textMode_ = false;
    awaitingText_ = false;
    text_.clear();
    sim_ = switches_.sim;
}

bool VirtualModem::registered() const
{
    return sim_ == SimCardState::Ready && switches_.registration != NetworkRegistration::Never;
}

QByteArray VirtualModem::pass(QByteArrayView command)
{
    const QByteArray echo = command.toByteArray();
    received_.push_back(echo);
    // While a message body is awaited, every byte goes into the text, line ends included, and no
    // command is parsed.
    if (awaitingText_)
        return echo + takeText(command);
    QByteArray line = echo;
    // Line ends are cut before matching, so CR, LF or both are accepted.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return echo + answer(line.trimmed());
}

QByteArray VirtualModem::takeText(QByteArrayView bytes)
{
    text_ += bytes.toByteArray();
    // Text may arrive over several passes, and nothing is answered until Ctrl-Z arrives.
    const qsizetype end = text_.indexOf(kCtrlZ);
    if (end < 0)
        return {};
    awaitingText_ = false;
    const QByteArray text = text_.left(end);
    text_.clear();
    // Waiting for text has already ended and the text is cleared, so a failing step drops this
    // message.
    if (failsAt(ModemStep::SmsText))
        return kError;
    sent_.push_back({fromCp1250(number_), fromCp1250(text)});
    // References start at 1 and rise with each sent message; powerUp does not reset them.
    return resultLine(QByteArray(kGsmSmsSent) + ' ' + QByteArray::number(++messageReference_));
}

QByteArray VirtualModem::answer(const QByteArray &command)
{
    const auto is = [&command](const char *word) { return command == QByteArrayView(word); };
    if (is(kAtEchoOff))
        return failsAt(ModemStep::EchoOff) ? kError : kOk;
    if (is(kAtSimStatus)) {
        if (failsAt(ModemStep::SimStatus))
            return kError;
        switch (sim_) {
        case SimCardState::Ready:
            return resultLine(kGsmSimReady);
        case SimCardState::PinRequired:
            return resultLine(kGsmSimPin);
        case SimCardState::PukRequired:
            return resultLine(kGsmSimPuk);
        }
    }
    // The PIN is accepted only while the SIM asks for one, and the quoted PIN, decoded from
    // CP1250, must equal the switches' pin.
    if (command.startsWith(kAtEnterPin)) {
        if (failsAt(ModemStep::EnterPin) || sim_ != SimCardState::PinRequired
            || fromCp1250(quotedArgument(command, 0)) != switches_.pin)
            return kError;
        sim_ = SimCardState::Ready;
        return kOk;
    }
    if (is(kAtRegistration)) {
        if (failsAt(ModemStep::Registration))
            return kError;
        if (!registered())
            return resultLine(kGsmNotRegistered);
        return resultLine(switches_.registration == NetworkRegistration::Home ? kGsmRegisteredHome
                                                                              : kGsmRegisteredRoaming);
    }
    if (is(kAtTextMode)) {
        if (failsAt(ModemStep::TextMode))
            return kError;
        textMode_ = true;
        return kOk;
    }
    if (is(kAtSmsReady)) {
        if (failsAt(ModemStep::SmsReady))
            return kError;
        return resultLine(registered() ? kGsmSmsReady : "+CCALR: 0");
    }
    if (command.startsWith(kAtSendSms)) {
        // The number is stored before the checks, so even a refused send replaces the previous
        // number.
        number_ = quotedArgument(command, 0);
        if (failsAt(ModemStep::SendSms) || !textMode_ || !registered() || number_.isEmpty())
            return kError;
        awaitingText_ = true;
        // A prompt with no OK after it tells the sender to type the text.
        return QByteArray("\r\n") + kGsmPrompt;
    }
    return kError;
}

}  // namespace kavdex
