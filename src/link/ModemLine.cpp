/*
 * Carries the AT dialogue with the module's modem. sendToModem wraps each command in a PTL1
 * modem-command request and moves the progress bar on. waitForGsmAnswer gathers the plain-text
 * reply lines and classifies them against the last command. The two share lastCommand_, so a wait
 * judges the echo of the command sent just before it.
 */
#include "link/ModemLine.h"

#include "link/LinkPrimitives.h"
#include "link/ModemProtocol.h"
#include "link/PortError.h"
#include "link/Ptl1Frame.h"
#include "link/SessionContext.h"
#include "link/SessionView.h"

#include <algorithm>
#include <limits>

namespace kavdex {

void ModemLine::setProgress(int position, int maximum)
{
    position_ = position;
    maximum_ = maximum;
    context_.view.setProgress(position_, maximum_);
}

void ModemLine::sendToModem(QByteArrayView command)
{
    // The position is capped at maximum_, so sending more commands than the maximum leaves the bar
    // full.
    setProgress(std::min(position_ + 1, maximum_), maximum_);
    LinkPrimitives &link = context_.link;
    link.purge();
    link.clearReceived();
    reply_.echo = false;
    lastCommand_ = command.toByteArray();
    // The frame's length field is 16-bit, so a command longer than 65535 bytes is cut to that
    // length.
    const auto length = static_cast<quint16>(std::min<qsizetype>(command.size(), std::numeric_limits<quint16>::max()));
    try {
        link.ComWriteStr(
            Ptl1Frame::encode(Ptl1Frame::request(kPtl1EscapedBinary, kPtl1TypeNoAnswer, 0, kPtl1ModemCommand,
                                                 kPtl1ModemCommandParameter, 0, length, command.first(length))));
    } catch (const PortError &) {
        // The dialogue tries again; the missing answer tells the user what happened.
    }
}

bool ModemLine::waitForGsmAnswer(int limitTicks)
{
    LinkPrimitives &link = context_.link;
    lines_.clear();
    link.clearReceived();
    while (link.waitFor(kLineFeed, limitTicks)) {
        // Each line is kept in lines_ and received is cleared, so the next waitFor gathers a fresh
        // line.
        if (!link.received().isEmpty()) {
            lines_.append(link.received() + '\n');
            link.clearReceived();
        }
        if (lookForGsmAnswer(kGsmOk) || lookForGsmAnswer(kGsmError))
            break;
    }
    // The unterminated rest of received(), such as text left when the limit passed, is classified
    // along with the whole lines.
    reply_ = classifyGsmAnswer(lines_, link.received(), lastCommand_);
    return reply_.result;
}

}  // namespace kavdex
