/*
 * Builds the module's own status lines from a list of streams. Each stream has a next due time, a
 * repeat period (0 for once) and a line kind. takeNext serves the stream due earliest and formats
 * its line using that stream's count, so repeated kinds vary. It then erases a one-shot stream or
 * moves a periodic one on by its period. The fault chosen at construction changes only the
 * reset-reason and SIM-state lines, while firmwareAnswer gives a fixed reply to each command the
 * firmware accepts.
 */
#include "sim/StatusScript.h"

#include <QString>

#include <algorithm>
#include <array>

namespace kavdex {

namespace {

enum Kind {
    kResetReason,
    kSimState,
    kRegistration,
    kClock,
    kSnapshot,
    kJsonRound,
    kGps,
    kLiveEvent,
    kCall,
    kSms,
    kSmsText,
    kSmsEnd,
};

constexpr const char *kCaller = "+48600100200";

// Supply, signal and inputs drift a little from one snapshot to the next, so that the
// monitor's chart has something to draw.
QByteArray snapshot(int n)
{
    // Each value cycles with n: ac over seven snapshots, accu over five and csq over nine, while
    // inputs switch every four. For example, n=4 gives ac 0x65, accu 0x77, csq 16 and inputs
    // 0x0013.
    const int ac = 0x64 + (n % 7) - 3;
    const int accu = 0x7B - (n % 5);
    const int csq = 12 + (n % 9);
    const int inputs = (n / 4) % 2 == 0 ? 0x0011 : 0x0013;
    // Each value fills its placeholder as two zero-padded hex digits, or four for the inputs.
    // toUpper then upper-cases the whole line, including those digits.
    return QStringLiteral("AT+ORVS=01;%1;%2;52;00;10;1;%3;04;08;1;%4;81;0002;110111111111111;BE;0A;1E;00E6;00C8;"
                          "*C000010000020000000000000000000000000000000000000;*B3240517123000FFFFFF;2")
        .arg(ac, 2, 16, QLatin1Char('0'))
        .arg(accu, 2, 16, QLatin1Char('0'))
        .arg(csq, 2, 16, QLatin1Char('0'))
        .arg(inputs, 4, 16, QLatin1Char('0'))
        .toUpper()
        .toLatin1();
}

// One message of every type the QEB monitor knows, in turn.
QByteArray jsonMessage(int n)
{
    static constexpr std::array kMessages{
        R"({"D":1,"M":"24051712300000000000010203"})",
        R"({"D":2,"F":"05030000000000000000000000BC614E","M":"010203041505070809000000000000000000000000000000000000"})",
        R"({"D":7,"M":"0102C800050001000000000000000000C800"})",
        R"({"D":13,"M":"0501000000000000000000300000000000640000000000000000010000000000000A"})",
        R"({"D":16,"M":"015D14D711340800004E45070809"})",
        R"({"D":19,"IN_STATE":[0,1,0],"IN_VALUE":[12.5,3.3,0],"IN_VALUE_UNIT":["V","V","V"],"IN_EDGE_CNT":[3,4,0]})",
        R"({"D":20,"M":"01123456"})",
        R"({"D":21,"M":"453012061705240000000000"})",
        R"({"D":23,"M":"0A001400"})",
        R"({"D":24,"M":"2405171230000502000000000000B100"})",
        R"({"D":25,"M":"4B415644455820514542"})",
    };
    // The count picks the message modulo the table size, so the rounds cycle through every entry
    // in order; with eleven entries, n=12 picks the second.
    return kMessages[static_cast<size_t>(n) % kMessages.size()];
}

QByteArray liveEvent(int n)
{
    // AC alarm, then AC restore: code 2 and 18 in byte 12, the date 2024-05-17 12:30:00.
    return n % 2 == 0 ? QByteArrayLiteral("AT+ORVH=00000000001805110C1E0000020000000000000000")
                      : QByteArrayLiteral("AT+ORVH=00000000001805110C1F0000120000000000000000");
}

}  // namespace

StatusScript::StatusScript(bool qeb, StatusFault fault) : fault_(fault)
{
    // The three start-up lines have period 0 and are sent once. The SMS header, text and OK start
    // one millisecond apart and share a period, so they always come out in that order. In the QEB
    // family the JSON stream repeats every 3000/11 = 272 ms, so one pass over the eleven messages
    // takes about one snapshot period.
    streams_ = {
        {0, 0, kResetReason},
        {300, 0, kSimState},
        {600, 0, kRegistration},
        {700, kRoundPeriodMs, kClock},
        {1000, qeb ? kSnapshotPeriodMs / 11 : kSnapshotPeriodMs, qeb ? kJsonRound : kSnapshot},
        {1500, kGpsPeriodMs, kGps},
        {2000, kRoundPeriodMs, kLiveEvent},
        {4000, kRoundPeriodMs, kCall},
        {9000, kRoundPeriodMs, kSms},
        {9001, kRoundPeriodMs, kSmsText},
        {9002, kRoundPeriodMs, kSmsEnd},
    };
}

qint64 StatusScript::nextMs() const
{
    // min_element returns the first of equal times, so ties go to the stream listed earlier.
    return std::min_element(streams_.begin(), streams_.end(),
                            [](const Stream &a, const Stream &b) { return a.next < b.next; })
        ->next;
}

QByteArray StatusScript::takeNext()
{
    auto it = std::min_element(streams_.begin(), streams_.end(),
                               [](const Stream &a, const Stream &b) { return a.next < b.next; });
    // make reads the count before it is raised, so the first line of each stream is built with
    // count 0.
    QByteArray line = make(*it) + "\r\n";
    ++it->count;
    // Only one-shot streams are erased and the periodic ones always remain, so streams_ never
    // empties and min_element always finds a stream.
    if (it->period == 0)
        streams_.erase(it);
    else
        it->next += it->period;
    return line;
}

QByteArray StatusScript::make(Stream &stream) const
{
    switch (stream.kind) {
    case kResetReason:
        return fault_ == StatusFault::WrongPin ? QByteArrayLiteral("AT+ORVR=03") : QByteArrayLiteral("AT+ORVR=F0");
    case kSimState:
        return fault_ == StatusFault::BlockedSim ? QByteArrayLiteral("+CPIN: SIM PUK")
                                                 : QByteArrayLiteral("+CPIN: READY");
    case kRegistration:
        return QByteArrayLiteral("+CREG: 0,1");
    case kClock:
        return QByteArrayLiteral("+CCLK: \"24/05/17,12:30:00+08\"");
    case kSnapshot:
        return snapshot(stream.count);
    case kJsonRound:
        return jsonMessage(stream.count);
    case kGps:
        return QByteArrayLiteral("$GPGGA,123000.00,5213.4567,N,02100.0000,E,1,08,0.9,120.0,M,,M,,*47");
    case kLiveEvent:
        return liveEvent(stream.count);
    case kCall:
        return QByteArrayLiteral("+CLIP: \"") + kCaller + "\",145,,,,0";
    case kSms:
        return QByteArrayLiteral("+CMGR: \"REC UNREAD\",\"") + kCaller + "\",,\"24/05/17,12:30:00+08\"";
    case kSmsText:
        return QByteArrayLiteral("STATUS");
    case kSmsEnd:
        return QByteArrayLiteral("OK");
    default:
        return {};
    }
}

// Commands arrive without their line end. All of them must match exactly except AT+RTC=, which is
// accepted with any argument, and anything else gets ERROR.
QByteArray firmwareAnswer(const QByteArray &command)
{
    if (command == "AT+CFUN=0" || command.startsWith("AT+RTC="))
        return QByteArrayLiteral("OK\r\n");
    if (command == "AT+SELFTEST")
        return QByteArrayLiteral("SELFTEST: OK\r\nOK\r\n");
    if (command == "AT+TAG=1")
        return QByteArrayLiteral("TAG: LEARN\r\nOK\r\n");
    return QByteArrayLiteral("ERROR\r\n");
}

}  // namespace kavdex
