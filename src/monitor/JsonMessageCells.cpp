/*
 * Turns the hex payloads of JSON status messages into labelled text lines at fixed (column, row)
 * cells of the monitor display. Every function reads bytes by index through JsonPayload, so a
 * short payload gives -1 or an empty pair rather than failing. A few byte values are mapped
 * through small state tables. showGps alone returns a value: the position text computed from the
 * bytes it shows.
 */
#include "monitor/JsonMessageCells.h"

#include "monitor/EventTexts.h"
#include "monitor/JsonPayload.h"
#include "monitor/MonitorDisplay.h"
#include "monitor/MonitorHex.h"

#include <array>

namespace kavdex {

namespace {

// Each label ends in "0x" because the byte's hex pair follows it as sent. The labels go to column
// 0 from row 4 down, one per byte index.
constexpr std::array kGsmTaskLabels{
    "State     : 0x", "Answer    : 0x", "Task      : 0x", "Action    : 0x", "CSQ       : 0x", "CREG      : 0x",
    "CPIN      : 0x", "Echo      : 0x", "Manager   : 0x", "Timeout   : 0x", "ToutDef   : 0x", "T.Status  : 0x",
    "System    : 0x", "StepMode  : 0x", "Operation : 0x", "Ready     : 0x", "ClipInCnt : 0x", "SmsInCnt  : 0x",
    "SmsInMax  : 0x", "SmsHead   : 0x", "SmsBody   : 0x", "Act retry : 0x", "Act res   : 0x", "ClipOutCnt: 0x",
    "T.NoCreg  : 0x", "Error     : 0x", "CGACT     : 0x",
};
constexpr int kGsmTaskCregByte = 5;
constexpr int kGsmTaskFirstRow = 4;

constexpr std::array kMainStates{
    "Power On test",
    "Disarmed",
    "Disarmed / ready to autoarm",
    "Arming",
    "Armed",
    "Prealarm (KEYS!)",
    "Alarm !",
    "Alarm ! (Shredder ON)",
    "System stopped - shredder activated",
    "Hardware malfunction",
};
constexpr std::array kPowerStates{
    "External power ON", "No external power", "Charging", "Fully charged (charging off)", "Battery error",
};
const QString kUnknownState = QStringLiteral("Unknown !!!");

// Entry value-1 of a table of states numbered from 1.
template <size_t N>
QString stateText(const std::array<const char *, N> &table, int value)
{
    // A value of 1 picks the first entry. A value of 0, -1 from a missing byte, or anything past N
    // gives the unknown text; for example, 11 is unknown for the ten main states.
    return value >= 1 && value <= static_cast<int>(N) ? QLatin1String(table[static_cast<size_t>(value - 1)])
                                                      : kUnknownState;
}

QString shredderText(int value)
{
    // Every byte value from 0 to 255 is covered, so only -1 from a missing byte reaches the
    // unknown text.
    if (value == 0)
        return QStringLiteral("Not active");
    if (value >= 1 && value <= 254)
        return QStringLiteral("Triggered - not active");
    if (value == 255)
        return QStringLiteral("Active !");
    return kUnknownState;
}

QString bitText(int byte, int mask, const char *name)
{
    // A missing byte (-1) shows every bit as 0, instead of testing the mask against the all-ones
    // bits of -1.
    return QLatin1String(name) + ((byte >= 0 && (byte & mask) != 0) ? QStringLiteral(":1 ") : QStringLiteral(":0 "));
}

QString signed8Text(int byte)
{
    // Reads the byte as two's complement: 0xFF shows -1 and 0x80 shows -128. A missing byte also
    // shows -1.
    return QString::number(byte < 0 ? -1 : static_cast<qint8>(static_cast<quint8>(byte)));
}

// The hemisphere letter of a GPS message; what is not a printable character shows "?".
QString hemisphere(int byte)
{
    // Codes 0x80..0xFF also pass the test and show as their Latin-1 character.
    return byte >= 0x20 && byte != 0x7F ? QString(QChar(byte)) : QStringLiteral("?");
}

// Degrees from degrees*100 + whole minutes and ten-thousandths of a minute, computed in
// the module's single precision so that the digits match its own.
QString degreesText(const JsonPayload &m, int k)
{
    // Negative words from missing bytes clamp to 0. For example, a = 5012 and f = 3456 give 50 +
    // (12 + 0.3456) / 60, about 50.20576 degrees.
    const int a = qMax(m.le16(k), 0);
    const int f = qMax(m.le16(k + 2), 0);
    const float degrees =
        static_cast<float>(a / 100) + (static_cast<float>(a % 100) + static_cast<float>(f) / 10000.0f) / 60.0f;
    // The float is widened to double before formatting, so 15 significant digits show its exact
    // binary value rather than a short rounded form.
    return QString::number(static_cast<double>(degrees), 'g', 15);
}

}  // namespace

void showSystemTime(MonitorDisplay &display, const JsonPayload &m)
{
    // The date comes from the whole payload through FormatRecordDate, followed by bytes 9, 10 and
    // 11. The last is taken modulo 256, which still leaves -1 for a missing byte.
    display.setCell(2, 13,
                    QStringLiteral("SYS TIME     : ") + FormatRecordDate(m.text()) + QStringLiteral("  ") + m.decText(9)
                        + QStringLiteral("  ") + m.decText(10) + QStringLiteral("  ")
                        + QString::number(m.dec(11) % 256));
}

void showGsmTask(MonitorDisplay &display, const JsonPayload &f, const JsonPayload &m)
{
    // The serial number is characters 24..31 of the F member's text read as hex. It shows -1 when
    // those characters do not read.
    const std::optional<qint64> serial = readHex(QStringView(f.text()).mid(24, 8));
    display.setCell(0, 3,
                    QStringLiteral("SYS FMR   : ") + f.decText(0) + QLatin1Char('.') + f.decText(1)
                        + QStringLiteral(" SN:") + QString::number(serial.value_or(-1)));
    for (int k = 0; k < static_cast<int>(kGsmTaskLabels.size()); ++k) {
        QString text = QLatin1String(kGsmTaskLabels[static_cast<size_t>(k)]) + m.hex(k);
        const QString pair = m.hex(k);
        // The CREG pair is judged by its second character: "01" or "05" adds OK. A missing or
        // one-character pair never does.
        if (k == kGsmTaskCregByte && pair.size() == 2 && (pair[1] == QLatin1Char('1') || pair[1] == QLatin1Char('5')))
            text += QStringLiteral(" OK");
        display.setCell(0, kGsmTaskFirstRow + k, text);
    }
}

void showHttpClient(MonitorDisplay &display, const JsonPayload &m)
{
    // Each le16Text(k) joins byte k (low) and k + 1 (high); for example, 0x34 then 0x12 gives
    // 4660. The rows go to column 1 from row 6 down.
    const std::array<QString, 9> rows{
        QStringLiteral("HttpState    : ") + m.decText(0) + QStringLiteral(" ssl: ") + m.decText(6),
        QStringLiteral("HttpCommand  : ") + m.decText(1),
        QStringLiteral("Timeout      : ") + m.decText(4),
        QStringLiteral("HttpReultCode: ") + m.le16Text(2),
        QStringLiteral("HttpLastCode : ") + m.le16Text(16),
        QStringLiteral("HttpRecSize  : ") + m.le16Text(8),
        QStringLiteral("HttpPktCnt   : ") + m.le16Text(13),
        QStringLiteral("HttpRetry    : ") + m.decText(12),
        QStringLiteral("Progress(FOH): ") + m.le16Text(10),
    };
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        display.setCell(1, 6 + i, rows[static_cast<size_t>(i)]);
}

void showMainState(MonitorDisplay &display, const JsonPayload &m)
{
    // The working-mode letter is 'A' plus the mode, so 0 shows A and 2 shows C. A missing byte
    // (-1) shows '@'.
    const int mode = m.dec(7);
    const int omtech = m.dec(11);
    const int batteryType = m.dec(26);
    const std::array<QString, 12> rows{
        QStringLiteral("Main state   : ") + stateText(kMainStates, m.dec(0)),
        QStringLiteral("Shredder     : ") + shredderText(m.dec(2)),
        QStringLiteral("Alarm source : ") + m.decText(6),
        QStringLiteral("Power state  : ") + stateText(kPowerStates, m.dec(1)),
        QStringLiteral("Working mode : ") + QString::number(mode) + QStringLiteral(" [ ") + QChar(65 + mode)
            + QStringLiteral(" ] "),
        QStringLiteral("Omtech       : ") + bitText(omtech, 0x10, "Door") + bitText(omtech, 0x20, "Arm")
            + bitText(omtech, 0x08, "Alarm") + bitText(omtech, 0x80, "Shred") + bitText(omtech, 0x40, "Sab"),
        QStringLiteral("Bit states   : ") + m.decText(15),
        QStringLiteral("Bat test tmr : ") + m.decText(16),
        QStringLiteral("Periodic     : ") + m.decText(14),
        QStringLiteral("Bat peak     : ") + m.decText(17) + QStringLiteral(" Trend ") + signed8Text(m.dec(18))
            + QStringLiteral(" cht ") + m.le16Text(19) + QStringLiteral(" b") + m.decText(9),
        QStringLiteral("Battery type : ") + QString::number(batteryType) + QStringLiteral(" [ ")
            + (batteryType == 0   ? QStringLiteral("12V NiCd")
               : batteryType == 1 ? QStringLiteral("12V Pb")
                                  : kUnknownState)
            + QStringLiteral(" ]"),
        QStringLiteral("Temp CNT     : ") + m.decText(32),
    };
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        display.setCell(2, i, rows[static_cast<size_t>(i)]);
}

QString showGps(MonitorDisplay &display, const JsonPayload &m)
{
    // Latitude and longitude show bytes 1..4 and 5..8 as raw hex pairs. The hemisphere letters
    // come from bytes 9 and 10.
    display.setCell(1, 0, QStringLiteral("GPS fixed   : ") + m.hex(0));
    display.setCell(1, 1,
                    QStringLiteral("LAT         : ") + m.hex(1) + m.hex(2) + m.hex(3) + m.hex(4) + QLatin1Char(' ')
                        + hemisphere(m.dec(9)));
    display.setCell(1, 2,
                    QStringLiteral("LON         : ") + m.hex(5) + m.hex(6) + m.hex(7) + m.hex(8) + QLatin1Char(' ')
                        + hemisphere(m.dec(10)));
    display.setCell(1, 3,
                    QStringLiteral("Satellites   : ") + m.decText(11) + QLatin1Char(' ') + m.decText(12)
                        + QLatin1Char(' ') + m.decText(13));
    // The caller gets the same two decimal texts that rows 4 and 5 show, joined by a comma.
    const QString latitude = degreesText(m, 1);
    const QString longitude = degreesText(m, 5);
    display.setCell(1, 4, latitude);
    display.setCell(1, 5, longitude);
    return latitude + QLatin1Char(',') + longitude;
}

void showNfcReader(MonitorDisplay &display, const JsonPayload &m)
{
    const int power = m.dec(0);
    // Only bit 0 of byte 0 decides; a missing byte reads as power off.
    display.setCell(2, 10,
                    QStringLiteral("NFC          : ")
                        + (power >= 0 && (power & 1) != 0 ? QStringLiteral("power on") : QStringLiteral("power off")));
    display.setCell(2, 11, QStringLiteral("NFC model    : ") + m.hex(1) + m.hex(2) + m.hex(3));
}

void showModuleClock(MonitorDisplay &display, const JsonPayload &m)
{
    // The clock bytes are shown as hex pairs after a fixed "20" century: byte 6, 5 and 4 for the
    // date, then 2, 1 and 0 for the time. Byte 3 is not shown.
    display.setCell(2, 12,
                    QStringLiteral("RTC          : 20") + m.hex(6) + QLatin1Char('-') + m.hex(5) + QLatin1Char('-')
                        + m.hex(4) + QLatin1Char(' ') + m.hex(2) + QLatin1Char(':') + m.hex(1) + QLatin1Char(':')
                        + m.hex(0) + QStringLiteral("  ") + m.decText(9) + QStringLiteral("  ") + m.decText(10)
                        + QStringLiteral("  ") + m.decText(11));
}

void showLogPointers(MonitorDisplay &display, const JsonPayload &m)
{
    // Shows two little-endian words, bytes 0-1 and 2-3, joined by a dash.
    display.setCell(2, 15, QStringLiteral("Log Ptr-Out : ") + m.le16Text(0) + QLatin1Char('-') + m.le16Text(2));
}

}  // namespace kavdex
