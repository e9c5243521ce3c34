#include "sim/SampleEvents.h"

#include "monitor/EventBufferLayout.h"

#include <QDateTime>

#include <array>
#include <iterator>
#include <random>

namespace kavdex {

namespace {

constexpr int kQebRecordsWritten = 1500;
constexpr int kQebVersion = 3;
constexpr quint32 kSeed = 5219;

// The first event of both memories: 2024-03-30 22:15:00, module time.
const QDateTime &firstEventTime()
{
    static const QDateTime time(QDate(2024, 3, 30), QTime(22, 15), Qt::UTC);
    return time;
}

int bcd(int value)
{
    return (value / 10) << 4 | (value % 10);
}

// Event codes of the standard ring in the order they recur: tests, power, inputs and
// their restores, the 4/2 and Contact ID reports, a code the view does not name.
constexpr quint8 kRingCodes[] = {17, 2,  18, 5,  21, 0xFF, 6, 22, 1,  3,    19, 0xFE,
                                 10, 26, 4,  20, 16, 32,   7, 23, 40, 0xFF, 0,  15};

// Call/SMS report bytes: reported, failed, partly reported, not reported.
constexpr quint8 kReportStatus[] = {0x03, 0x02, 0x33, 0x11, 0x00, 0x01};

void writeRingRecord(char *r, int n, std::mt19937 &rng)
{
    const auto set = [&](int i, int value) { r[i] = static_cast<char>(value & 0xFF); };
    QDateTime when = firstEventTime().addSecs(qint64{n} * 2437);
    const int extra = n % 9 == 4 ? 200 : 0;  // late-stamped events carry into the minutes
    when = when.addSecs(-extra);
    set(0, 0);
    set(1, kReportStatus[static_cast<size_t>(n) % std::size(kReportStatus)]);
    set(2, kReportStatus[static_cast<size_t>(n + 1) % std::size(kReportStatus)]);
    set(3, n % 3 == 0 ? 0x01 : 0x00);
    set(4, 0);
    set(5, when.date().year() - 2000);
    set(6, n == 77 ? 0 : when.date().month());  // one event stamped before the clock was set
    set(7, when.date().day());
    set(8, when.time().hour());
    set(9, when.time().minute());
    set(10, when.time().second());
    set(11, extra);
    const quint8 code = kRingCodes[static_cast<size_t>(n) % std::size(kRingCodes)];
    set(12, code);
    const quint32 noise = rng();
    set(13, static_cast<int>(noise >> 8) & 0x7F);
    set(14, static_cast<int>(noise));
    set(15, (noise >> 16) & 1);
    set(16, code == 2 ? 0 : 175 + static_cast<int>(noise >> 20) % 10);  // AC lost: 0 V
    set(17, code == 3 ? 109 : 131 + static_cast<int>(noise >> 24) % 8);
    set(18, static_cast<int>(noise >> 4) % 120);
    set(19, static_cast<int>(noise >> 12) % 120);
    if (code == 0xFE) {  // 4/2: event and zone in 13, 14; account in 18, 19
        set(13, 0x12);
        set(14, 0x31);
        set(18, 0x00);
        set(19, 0x05);
    } else if (code == 0xFF) {  // Contact ID: type, qualifier and event, group, zone
        set(13, 0x11);
        set(14, 0x30);
        set(15, 0x18);
        set(16, 0x01);
        set(17, 0x00);
        set(18, 0x01 + n % 8);
    }
    set(20, 19 + static_cast<int>(noise >> 28) % 6);
    set(21, 9 + static_cast<int>(noise >> 3) % 23);
    set(22, n % 4);
    for (int i = 23; i < kEventRecord40Size; ++i)
        set(i, 0);
}

// Bytes 6..15 of the QEB records in the order they recur: C, P1..P7, type and subtype,
// flags. Together they cover every line of the decoding table.
using QebTemplate = std::array<quint8, 10>;
constexpr QebTemplate kQebTemplates[] = {
    {0x01, 0x12, 0x34, 0, 0, 0, 0, 0, 0x05, 0x00},                 // system start
    {0x01, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x00},                       // power on test
    {0x01, 0, 0, 0, 0, 0, 0, 0, 0xB2, 0x00},                       // vin connected
    {0x03, 0, 0, 0, 0, 0, 0, 0, 0xB2, 0x00},                       // battery charging
    {0x04, 0x01, 0, 0, 0, 0, 0, 0, 0xB2, 0x00},                    // battery charged (peak)
    {0x04, 0x05, 0, 0, 0, 0, 0, 0, 0xB2, 0x00},                    // battery charged (already)
    {0x05, 0x00, 0x8A, 0x00, 0x85, 0x00, 0xE6, 0, 0xB6, 0x00},     // voltages
    {0x02, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x00},                       // disarmed
    {0x03, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x00},                       // ready to autoarm
    {0x04, 0x07, 0x71, 0x5E, 0x2A, 0, 0, 0, 0x50, 0x00},           // tag, master
    {0x04, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x00},                       // arming
    {0x05, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x00},                       // armed
    {0x04, 0x03, 0x01, 0, 0, 0, 0, 0, 0xB6, 0x40},                 // input 3 to alarm
    {0x06, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x40},                       // prealarm
    {0x07, 0x03, 0x02, 0x58, 0, 0, 0, 0, 0xB1, 0x40},              // alarm, input 3
    {0xA4, 0x86, 0x01, 0x23, 0x45, 0x67, 0x89, 0xFF, 0x81, 0x00},  // SMS to a number
    {0x41, 0x4C, 0x41, 0x52, 0x4D, 0x20, 0x57, 0x45, 0x82, 0x00},  // SMS text
    {0xFF, 0xFF, 0xA4, 0x86, 0x02, 0x34, 0x56, 0x7F, 0x83, 0x00},  // CLIP
    {0x04, 0x03, 0x00, 0, 0, 0, 0, 0, 0xB6, 0x00},                 // input 3 back to normal
    {0x03, 0x07, 0x71, 0x5E, 0x2A, 0, 0, 0, 0x53, 0x00},           // tag at reader 3
    {0x04, 0x07, 0x71, 0x5E, 0x2A, 0, 0, 0, 0x50, 0x40},           // tag, not master
    {0x02, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x00},                       // disarmed
    {0x02, 0, 0, 0, 0, 0, 0, 0, 0xB2, 0x00},                       // vin disconnected
    {0x05, 0, 0, 0, 0, 0, 0, 0, 0xB2, 0x00},                       // battery error
    {0x04, 0x02, 0, 0, 0, 0, 0, 0, 0xB2, 0x00},                    // battery charged (timeout)
    {0x04, 0x03, 0, 0, 0, 0, 0, 0, 0xB2, 0x00},                    // battery charged (Vmax)
    {0x04, 0x04, 0, 0, 0, 0, 0, 0, 0xB2, 0x00},                    // battery charged (overheat)
    {0x01, 0x02, 0x05, 0, 0, 0, 0, 0, 0xB6, 0x40},                 // arm failed
    {0x02, 0x01, 0, 0, 0, 0, 0, 0, 0xB6, 0x00},                    // adding tag by master
    {0x03, 0, 0, 0, 0, 0, 0, 0, 0xB6, 0x00},                       // adding tag finish
    {0x02, 0x02, 0, 0, 0, 0, 0, 0, 0xB6, 0x00},                    // adding tag by PC
    {0x08, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x40},                       // shredder on
    {0x09, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x40},                       // system stopped
    {0x0A, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x40},                       // hardware malfunction
    {0x0B, 0x02, 0, 0, 0, 0, 0, 0, 0xB1, 0x40},                    // door error
    {0x0E, 0x01, 0x02, 0, 0, 0, 0, 0, 0xB1, 0x40},                 // state the view does not know
    {0x01, 0, 0, 0, 0, 0, 0, 0, 0xB3, 0x00},                       // reset button
    {0x02, 0x03, 0x00, 0, 0, 0, 0, 0, 0x05, 0x00},                 // restart request
    {0x00, 0x19, 0x02, 0, 0, 0, 0, 0, 0x84, 0x40},                 // GSM restart
    {0x03, 0x00, 0x05, 0x0C, 0x03, 0x05, 0x0D, 0x01, 0x05, 0x00},  // firmware change
    {0x04, 0, 0, 0, 0, 0, 0, 0, 0x05, 0x00},                       // new config
    {0x06, 0, 0, 0, 0, 0, 0, 0, 0x05, 0x00},                       // date set by RS
    {0x07, 0, 0, 0, 0, 0, 0, 0, 0x05, 0x00},                       // date set from GSM
    {0x08, 0, 0, 0, 0, 0, 0, 0, 0x05, 0x00},                       // date set by server
    {0x01, 0x00, 0x00, 0, 0, 0, 0, 0, 0x90, 0x00},                 // type the view does not know
    {0x01, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x00},                       // power on test
};

}  // namespace

SampleEventRing sampleStandardEventRing()
{
    SampleEventRing ring;
    ring.bytes = QByteArray(kStandardEventBufferSize, static_cast<char>(kErasedByte));
    std::mt19937 rng(kSeed);
    for (int n = 0; n < kSampleRingRecords; ++n)
        writeRingRecord(ring.bytes.data() + qsizetype{n} * kEventRecord40Size, n, rng);
    ring.writeIndex = kSampleRingWriteIndex;
    return ring;
}

QByteArray sampleQebEventMemory()
{
    QByteArray memory(kQebEventBufferSize, static_cast<char>(kErasedByte));
    const int pointer = kQebRecordsWritten + 1;
    memory[kQebPointerOffset] = static_cast<char>(pointer >> 8);
    memory[kQebPointerOffset + 1] = static_cast<char>(pointer & 0xFF);
    memory[kQebVersionOffset] = static_cast<char>(kQebVersion);
    for (int n = 0; n < kQebRecordsWritten; ++n) {
        char *block = memory.data() + qsizetype{n + 1} * kEventRecord16Size;
        const QDateTime when = firstEventTime().addSecs(qint64{n} * 613);
        const int fields[6] = {when.date().year() - 2000, when.date().month(),  when.date().day(),
                               when.time().hour(),        when.time().minute(), when.time().second()};
        for (int i = 0; i < 6; ++i)
            block[i] = static_cast<char>(bcd(fields[i]));
        const QebTemplate &kind = kQebTemplates[static_cast<size_t>(n) % std::size(kQebTemplates)];
        for (int i = 0; i < 10; ++i)
            block[6 + i] = static_cast<char>(kind[static_cast<size_t>(i)]);
    }
    return memory;
}

}  // namespace kavdex
