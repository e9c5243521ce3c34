/*
 * Turns the hex text of one 16-byte event record into a readable line. HexRecord reads bytes,
 * signed words, the type and subtype nibbles of byte 14 and the flag of byte 15 straight from the
 * text, giving -1 where a pair is not hex. DecodeEventRecord writes F+ or F- and then walks a rule
 * table in order; the first rule matching type, subtype and code supplies either a fixed text or a
 * builder that formats the record's payload bytes.
 */
#include "monitor/EventRecordDecoder.h"

#include "base/Cp1250.h"
#include "monitor/MonitorHex.h"

#include <array>

namespace kavdex {

namespace {

// Differs from the -1 of an unreadable field, so a wildcard still matches such a field while a
// fixed rule value never does.
constexpr int kAny = -2;
constexpr int kFlagNegative = 0x40;
// The identifier of a type-5 record can occupy bytes 7..15 at most.
constexpr int kMaxIdentifierBytes = 9;

// Read access to the fields of one record's hex text (at least 32 characters).
class HexRecord {
public:
    // Keeps only a reference, so the string must outlive the HexRecord, as DecodeEventRecord's
    // argument does.
    explicit HexRecord(const QString &text) : text_(text) {}

    // The byte at position k, or -1 where its pair is not hex.
    [[nodiscard]] int byte(int k) const { return number(2 * k, 2); }
    // Turns an unreadable byte into 0 for the builders that pad or skip.
    [[nodiscard]] int byteOrZero(int k) const { return qMax(byte(k), 0); }
    // Big-endian two's complement of bytes k and k+1, or -1 where not hex.
    [[nodiscard]] int signed16(int k) const
    {
        const int value = number(2 * k, 4);
        // "FFFB" reads 65531 and becomes -5; an unreadable word stays -1, which is below 0x8000.
        return value >= 0x8000 ? value - 0x10000 : value;
    }
    [[nodiscard]] QString pair(int k) const { return text_.mid(2 * k, 2); }
    [[nodiscard]] QString chars(int from, int count) const { return text_.mid(from, count); }

    // Byte 14 of 0xB1 gives type 11 and subtype 1.
    [[nodiscard]] int type() const { return byte(14) < 0 ? -1 : byte(14) >> 4; }
    [[nodiscard]] int subtype() const { return byte(14) < 0 ? -1 : byte(14) & 0x0F; }
    [[nodiscard]] int code() const { return byte(6); }
    [[nodiscard]] bool flagNegative() const { return (byte(15) & kFlagNegative) != 0; }

private:
    // Reads the given number of hex characters as one big-endian value, stopping with -1 at the
    // first non-hex character.
    [[nodiscard]] int number(int from, int digits) const
    {
        int value = 0;
        for (int i = from; i < from + digits; ++i) {
            const int d = hexDigitValue(text_[i]);
            if (d < 0)
                return -1;
            value = value * 16 + d;
        }
        return value;
    }

    const QString &text_;
};

QString dec(int value)
{
    return QString::number(value);
}

// x / 10 with a decimal point only where needed (125 gives "12.5", -5 gives "-0.5").
QString tenths(int value)
{
    // Sign and magnitude are handled apart because integer division drops the sign of values
    // between -9 and -1: -5 / 10 is 0. 100 gives "10".
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const int magnitude = qAbs(value);
    QString text = sign + dec(magnitude / 10);
    if (magnitude % 10 != 0)
        text += QLatin1Char('.') + dec(magnitude % 10);
    return text;
}

QString bracketedPairs(const HexRecord &r)
{
    return QStringLiteral("[0x") + r.pair(7) + QStringLiteral("][0x") + r.pair(8) + QStringLiteral("]");
}

// Bytes 6..13 as phone digits: "A" stands for "+", "F" fills unused places.
QString phoneDigits(const HexRecord &r)
{
    QString digits;
    // Characters 12..27 are the sixteen nibbles of bytes 6..13: "A12FFFFF..." gives "+12".
    for (const QChar c : r.chars(12, 16)) {
        if (c == QLatin1Char('A'))
            digits += QLatin1Char('+');
        else if (c != QLatin1Char('F'))
            digits += c;
    }
    return digits;
}

// Bytes 6..13 as text. Zero bytes pad short texts and are left out; other control
// characters would break the lines of the saved history file and show as "?".
QString smsText(const HexRecord &r)
{
    QByteArray bytes;
    for (int k = 6; k <= 13; ++k) {
        // An unreadable pair counts as 0 and is skipped like padding.
        const int b = r.byteOrZero(k);
        if (b == 0)
            continue;
        bytes.append(b < 0x20 || b == 0x7F ? '?' : static_cast<char>(b));
    }
    return fromCp1250(bytes);
}

QString alarmInput(const HexRecord &r)
{
    // The value is the signed word of bytes 8 and 9.
    return QStringLiteral("Alarm !  input: ") + dec(r.byte(7)) + QStringLiteral(" value: ") + dec(r.signed16(8));
}

QString doorError(const HexRecord &r)
{
    return QStringLiteral("Door ERROR-system blocked in: ") + dec(r.byte(7));
}

QString unknownState(const HexRecord &r)
{
    // Shows the code byte in decimal, then bytes 6..8 as raw hex.
    return QStringLiteral("Unknown state : ") + dec(r.code()) + QStringLiteral(" [0x") + r.pair(6) + r.pair(7)
           + r.pair(8) + QStringLiteral("]");
}

QString batteryCharged(const HexRecord &r)
{
    static const std::array<const char *, 6> reasons = {"",       "(peak)",     "(timeout)",
                                                        "(Vmax)", "(overheat)", "(already charged)"};
    const int reason = r.byte(7);
    // Reason 0, an unreadable byte or 6 and up add nothing, leaving the trailing space.
    const bool known = reason >= 1 && reason < static_cast<int>(reasons.size());
    return QStringLiteral("Battery charged ") + QString::fromLatin1(known ? reasons[static_cast<size_t>(reason)] : "");
}

QString armFailed(const HexRecord &r)
{
    return QStringLiteral("Arm failed - input violation [k:") + dec(r.byte(7)) + QStringLiteral("][i:") + dec(r.byte(8))
           + QStringLiteral("]");
}

QString addingTagStart(const HexRecord &r)
{
    QString text = QStringLiteral("Adding tag start");
    if (r.byte(7) == 1)
        text += QStringLiteral(" [by TAG master]");
    else if (r.byte(7) == 2)
        text += QStringLiteral(" [by PC command]");
    return text;
}

QString inputChange(const HexRecord &r)
{
    const int state = r.byte(8);
    // Any positive state byte reads as ALARM; 0 and an unreadable -1 read as NORMAL, with the raw
    // value shown in brackets.
    return QStringLiteral("CHANGE IN") + dec(r.byte(7)) + QStringLiteral(" to: ")
           + (state > 0 ? QStringLiteral("ALARM") : QStringLiteral("NORMAL")) + QStringLiteral(" [") + dec(state)
           + QStringLiteral("]");
}

QString voltages(const HexRecord &r)
{
    // Each value is a signed word in tenths: bytes 7..8 of 0x007D = 125 show VIN:12.5.
    return QStringLiteral("VIN:") + tenths(r.signed16(7)) + QStringLiteral(" VBAT:") + tenths(r.signed16(9))
           + QStringLiteral(" Temp:") + tenths(r.signed16(11));
}

QString identifier(const HexRecord &r)
{
    // The code byte gives the identifier length, clamped to 0..9 so an unreadable code prints no
    // bytes; code 3 prints bytes 7..9 as six uppercase hex digits.
    const int count = qBound(0, r.code(), kMaxIdentifierBytes);
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("%1").arg(r.byteOrZero(7 + i), 2, 16, QLatin1Char('0')).toUpper();
    // A nonzero subtype is shown in brackets; only with subtype 0 and the flag bit clear is the
    // record marked Master.
    if (r.subtype() != 0)
        text += QStringLiteral(" [") + dec(r.subtype()) + QStringLiteral("]");
    else if (!r.flagNegative())
        text += QStringLiteral(" [ Master ]");
    return text;
}

QString smsPhone(const HexRecord &r)
{
    return QStringLiteral("SMS  : ") + phoneDigits(r);
}
QString smsContent(const HexRecord &r)
{
    return QStringLiteral("Text : ") + smsText(r);
}
QString clipPhone(const HexRecord &r)
{
    return QStringLiteral("CLIP : ") + phoneDigits(r);
}
QString gsmRestart(const HexRecord &r)
{
    return QStringLiteral("GSM RESTART ") + bracketedPairs(r);
}
QString systemStart(const HexRecord &r)
{
    return QStringLiteral("*** SYSTEM START **** ") + bracketedPairs(r);
}
QString restartRequest(const HexRecord &r)
{
    return QStringLiteral("Restart request") + bracketedPairs(r);
}

QString firmwareChange(const HexRecord &r)
{
    // Bytes 8..10 are the old v/s/f numbers and 11..13 the new ones.
    return QStringLiteral("Fmr change v") + dec(r.byte(8)) + QLatin1Char('s') + dec(r.byte(9)) + QLatin1Char('f')
           + dec(r.byte(10)) + QStringLiteral(" -> v") + dec(r.byte(11)) + QLatin1Char('s') + dec(r.byte(12))
           + QLatin1Char('f') + dec(r.byte(13));
}

QString unknownType(const HexRecord &r)
{
    return QStringLiteral("Unknown type: ") + dec(r.type());
}

// One line of the decoding table: the first line whose type, subtype and code match
// gives the text, fixed or built from the record. A record that matches no line shows
// only its flag prefix.
struct DecodeRule {
    int type;
    int subtype;
    int code;
    const char *fixed;
    QString (*build)(const HexRecord &);
};

// Order matters: the 11/1/kAny row follows the specific state codes, so it takes only the codes
// they miss, and a record no row covers, such as type 0, subtype 5, code 5, gets only its prefix.
constexpr std::array kDecodeRules = {
    DecodeRule{11, 1, 1, "Power On test", nullptr},
    DecodeRule{11, 1, 2, "Disarmed", nullptr},
    DecodeRule{11, 1, 3, "Disarmed / ready to autoarm", nullptr},
    DecodeRule{11, 1, 4, "Arming", nullptr},
    DecodeRule{11, 1, 5, "Armed", nullptr},
    DecodeRule{11, 1, 6, "Prealarm (KEYS!)", nullptr},
    DecodeRule{11, 1, 7, nullptr, alarmInput},
    DecodeRule{11, 1, 8, "Alarm ! (Shredder ON)", nullptr},
    DecodeRule{11, 1, 9, "System stopped - shredder activated", nullptr},
    DecodeRule{11, 1, 10, "Hardware malfunction", nullptr},
    DecodeRule{11, 1, 11, nullptr, doorError},
    DecodeRule{11, 1, kAny, nullptr, unknownState},
    DecodeRule{11, 2, 1, "Vin connected", nullptr},
    DecodeRule{11, 2, 2, "Vin disconnected", nullptr},
    DecodeRule{11, 2, 3, "Battery charging", nullptr},
    DecodeRule{11, 2, 4, nullptr, batteryCharged},
    DecodeRule{11, 2, 5, "Battery error", nullptr},
    DecodeRule{11, 3, 1, "System reset (button)", nullptr},
    DecodeRule{11, 6, 1, nullptr, armFailed},
    DecodeRule{11, 6, 2, nullptr, addingTagStart},
    DecodeRule{11, 6, 3, "Adding tag finish", nullptr},
    DecodeRule{11, 6, 4, nullptr, inputChange},
    DecodeRule{11, 6, 5, nullptr, voltages},
    DecodeRule{5, kAny, kAny, nullptr, identifier},
    DecodeRule{8, 1, kAny, nullptr, smsPhone},
    DecodeRule{8, 2, kAny, nullptr, smsContent},
    DecodeRule{8, 3, kAny, nullptr, clipPhone},
    DecodeRule{8, 4, kAny, nullptr, gsmRestart},
    DecodeRule{0, 5, 1, nullptr, systemStart},
    DecodeRule{0, 5, 2, nullptr, restartRequest},
    DecodeRule{0, 5, 3, nullptr, firmwareChange},
    DecodeRule{0, 5, 4, "New config (by RS)", nullptr},
    DecodeRule{0, 5, 6, "Set date time (by RS)", nullptr},
    DecodeRule{0, 5, 7, "Set date time (from GSM)", nullptr},
    DecodeRule{0, 5, 8, "Set date time (by Server)", nullptr},
    DecodeRule{1, kAny, kAny, nullptr, unknownType},
    DecodeRule{2, kAny, kAny, nullptr, unknownType},
    DecodeRule{3, kAny, kAny, nullptr, unknownType},
    DecodeRule{4, kAny, kAny, nullptr, unknownType},
    DecodeRule{6, kAny, kAny, nullptr, unknownType},
    DecodeRule{7, kAny, kAny, nullptr, unknownType},
    DecodeRule{9, kAny, kAny, nullptr, unknownType},
    DecodeRule{10, kAny, kAny, nullptr, unknownType},
    DecodeRule{12, kAny, kAny, nullptr, unknownType},
    DecodeRule{13, kAny, kAny, nullptr, unknownType},
    DecodeRule{14, kAny, kAny, nullptr, unknownType},
    DecodeRule{15, kAny, kAny, nullptr, unknownType},
};

bool matches(int ruleValue, int value)
{
    return ruleValue == kAny || ruleValue == value;
}

}  // namespace

QString DecodeEventRecord(const QString &hexRecord)
{
    // Shorter text yields an empty string, not even the flag prefix.
    if (hexRecord.size() < kEventRecord16HexLength)
        return {};
    const HexRecord record(hexRecord);
    QString text = record.flagNegative() ? QStringLiteral("F- ") : QStringLiteral("F+ ");
    // An unreadable byte 14 gives type -1, which no rule's type equals, so the line is just the
    // prefix.
    const int type = record.type();
    const int subtype = record.subtype();
    const int code = record.code();
    for (const DecodeRule &rule : kDecodeRules) {
        if (rule.type == type && matches(rule.subtype, subtype) && matches(rule.code, code)) {
            // A builder takes precedence; rows with a builder carry a null fixed text.
            text += rule.build ? rule.build(record) : QString::fromLatin1(rule.fixed);
            break;
        }
    }
    return text;
}

}  // namespace kavdex
