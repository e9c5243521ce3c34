/*
 * Turns each text line from the module into display updates, history entries, terminal status rows
 * and a timestamped copy in the collected log. parse runs every check in turn instead of stopping
 * at the first match, so one line can feed several outputs; reset, event and status lines are
 * handed to their own methods. State carries across lines: the last +CLIP line, shown again when
 * an SMS header arrives, and whether the lines now arriving are SMS body text.
 */
#include "monitor/AtStatusParser.h"

#include "monitor/AtStatusTables.h"
#include "monitor/EventNames.h"
#include "monitor/EventTexts.h"
#include "monitor/MonitorCore.h"
#include "monitor/MonitorHex.h"

namespace kavdex {

namespace {

const QString kResetPrefix = QStringLiteral("AT+ORVR=");
const QString kEventPrefix = QStringLiteral("AT+ORVH=");
const QString kStatusPrefix = QStringLiteral("AT+ORVS=");

// Terminal status rows that keep the last line of a kind.
enum TerminalRow {
    kRowReset = 0,
    kRowEvent = 1,
    kRowStatus = 2,
    kRowCreg = 3,
    kRowCpin = 5,
    kRowClock = 6,
    kRowDash = 8,
    kRowPrompt = 9,
    kRowBang = 10,
    kRowS1 = 11
};

struct PrefixRow {
    const char *prefix;
    int row;
};
// A line beginning with one of these prefixes replaces the text of its terminal status row.
constexpr PrefixRow kCopiedLines[] = {
    {"AT+S_1", kRowS1}, {"+CREG", kRowCreg}, {"-", kRowDash}, {">", kRowPrompt}, {"+!", kRowBang},
};

struct SimAnswer {
    const char *line;
    const char16_t *text;
    MonitorTone tone;
};
// Compared with the whole line, so any trailing text means no match.
constexpr SimAnswer kSimAnswers[] = {
    {"+CME ERROR: 10", u"Błąd karty SIM", MonitorTone::Red},
    {"+CPIN: READY", u"OK", MonitorTone::Green},
    {"+CPIN: ERROR", u"Błędny PIN !!!", MonitorTone::Red},
    {"+CPIN: SIM PUK", u"Wymagane wprowadzenie kodu PUK", MonitorTone::Red},
};
constexpr int kPinBlocked = 2;

// Clock text after the first quote, without its last character (the time zone's sign
// is cut with the zone), first 17 characters.
constexpr int kClockTextLength = 17;

// Maps the leading digit of the button field, 1, 2, 4 or 8, to A to D; any other start, an empty
// field included, gives "?".
QString remoteButton(QStringView b)
{
    if (b.startsWith(u'1'))
        return QStringLiteral("A");
    if (b.startsWith(u'2'))
        return QStringLiteral("B");
    if (b.startsWith(u'4'))
        return QStringLiteral("C");
    if (b.startsWith(u'8'))
        return QStringLiteral("D");
    return QStringLiteral("?");
}

// Takes the text after the first space up to the next comma and drops quotes: '+CLIP: "123",145'
// gives 123. Without a comma the number is empty; without a space the whole line is searched.
QString callerNumber(const QString &line)
{
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const QString rest = space >= 0 ? line.mid(space + 1) : line;
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    QString number = comma >= 0 ? rest.left(comma) : QString();
    return number.remove(QLatin1Char('"'));
}

// Control characters below 0x20 are replaced by their bracketed byte form so one log entry stays
// on one line; with showAll an explicit [0x0D] marker is added at the end.
QString collectedCopy(const QString &line, bool showAll)
{
    QString copy;
    copy.reserve(line.size() + 8);
    for (const QChar c : line) {
        if (c.unicode() < 0x20)
            copy += bracketedByte(c.unicode());
        else
            copy += c;
    }
    if (showAll)
        copy += QStringLiteral("[0x0D]");
    return copy;
}

// Byte k of an "AT+ORVH=" line, -1 where the pair is missing or not hex.
int eventByte(const QString &line, int k)
{
    // Pairs start right after the 8-character prefix, so byte 5 is read from characters 18 and 19.
    const qsizetype at = kEventPrefix.size() + 2 * k;
    if (at + 2 > line.size())
        return -1;
    return static_cast<int>(readHex(QStringView(line).mid(at, 2)).value_or(-1));
}

QString hexOrUnknown(int byte)
{
    return byte < 0 ? QStringLiteral("??") : hexByteText(byte);
}

}  // namespace

void AtStatusParser::parse(MonitorCore &core, const QString &line)
{
    MonitorDisplay &display = core.display();
    TerminalFeed &terminal = core.terminal();
    const QString sim = QStringLiteral("sim");

    if (line.startsWith(QLatin1String("+CLIP"))) {
        // Kept so that a later +CMGR header can show this caller line again.
        lastCaller_ = line;
        display.set(QStringLiteral("clipNumber"), line);
        display.play(MonitorSound::Ring);
        display.addHistory(QStringLiteral("CALL FROM : ") + callerNumber(line));
    }
    for (const SimAnswer &answer : kSimAnswers) {
        if (line != QLatin1String(answer.line))
            continue;
        display.set(sim, QString::fromUtf16(answer.text));
        display.setTone(sim, answer.tone);
        if (answer.tone == MonitorTone::Green)
            display.syncClockEnabled = true;
        if (line == QLatin1String("+CPIN: SIM PUK"))
            core.setPinErrorState(kPinBlocked);
    }
    // Runs for every line, so the CPIN row follows the current sim text even when this line did
    // not change it.
    terminal.setStatusRow(kRowCpin, QStringLiteral("CPIN:") + display.value(sim));
    if (line.startsWith(QLatin1String("+CCLK"))) {
        const qsizetype quote = line.indexOf(QLatin1Char('"'));
        if (quote >= 0) {
            QString clock = line.mid(quote + 1);
            clock.chop(1);
            display.set(QStringLiteral("DateTimeLabel"), QStringLiteral("20") + clock.left(kClockTextLength));
        }
        terminal.setStatusRow(kRowClock, line);
    }
    if (line.startsWith(QLatin1String("+PILOT="))) {
        // With "+PILOT=5,4", a is "5,4" and b is "4", giving "Pilot : 5, przycisk [C]"; without a
        // comma b is empty and the button shows "?".
        const QString a = line.mid(line.indexOf(QLatin1Char('=')) + 1);
        const qsizetype comma = a.indexOf(QLatin1Char(','));
        const QString b = comma >= 0 ? a.mid(comma + 1) : QString();
        display.addHistory(QStringLiteral("Pilot : ") + (comma >= 0 ? a.left(comma + 1) : a)
                           + QStringLiteral(" przycisk [") + remoteButton(b) + QLatin1Char(']'));
    }
    const bool ok = line.startsWith(QLatin1String("OK"));
    // Tested before the +CMGR check sets the flag, so the header itself is not logged as text,
    // while every following line up to one starting with OK is.
    if (smsText_ && !ok)
        display.addHistory(QStringLiteral("SMS TEXT : ") + line);
    if (line.startsWith(QLatin1String("+CMGR"))) {
        display.set(QStringLiteral("clipNumber"), lastCaller_);
        display.play(MonitorSound::Message);
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        display.addHistory(QStringLiteral("SMS FROM : ") + (comma >= 0 ? line.mid(comma + 1) : QString()));
        smsText_ = true;
    }
    // Cleared only after the text check, so the OK line itself is never logged as SMS text.
    if (ok)
        smsText_ = false;
    for (const PrefixRow &copied : kCopiedLines) {
        if (line.startsWith(QLatin1String(copied.prefix)))
            terminal.setStatusRow(copied.row, line);
    }
    if (line.startsWith(QLatin1String("+CPIN")) || line.startsWith(QLatin1String("+CPSI"))
        || line.startsWith(QLatin1String("+CCLK")))
        display.setCell(0, 0, line);
    if (line.startsWith(kResetPrefix))
        resetReason(core, line);
    if (line.startsWith(kEventPrefix))
        liveEvent(core, line);
    if (line.startsWith(kStatusPrefix))
        statusSnapshot(core, line);
    core.appendCollected(core.localTime().toString(QStringLiteral("hh:mm:ss ")) + collectedCopy(line, terminal.showAll)
                         + QStringLiteral("\r\n"));
}

void AtStatusParser::resetReason(MonitorCore &core, const QString &line)
{
    MonitorDisplay &display = core.display();
    core.terminal().setStatusRow(kRowReset, line);
    core.clearDisplay();
    const QString raw = line.mid(kResetPrefix.size());
    const QString hint = QStringLiteral("0x") + raw;
    // Only the low byte of the hex code counts; unreadable hex gives 0, which has no text, so the
    // label text is not set while the hint still shows the raw text.
    const int code = static_cast<int>(readHex(raw).value_or(0) % 256);
    const QString label = QStringLiteral("labelReset");
    display.setHint(label, hint);
    if (const std::optional<QString> text = resetReasonText(code)) {
        display.set(label, *text);
        // A wrong-PIN reset sets error state 1, while a +CPIN: SIM PUK answer sets 2.
        if (code == kResetCodeWrongPin)
            core.setPinErrorState(1);
    }
    // Reads the label back from the display, so the entry shows the reason text, or for an unknown
    // code whatever the label holds after the clear.
    core.terminal().resetHistory += core.localTime().toString(QStringLiteral("yy-MM-dd hh:mm:ss "))
                                    + display.value(label) + QStringLiteral(" (") + hint + QLatin1Char(')');
}

void AtStatusParser::liveEvent(MonitorCore &core, const QString &line)
{
    core.terminal().setStatusRow(kRowEvent, line);
    const auto b = [&](int k) { return eventByte(line, k); };
    const QString date = FormatEventDate(b(5), b(6), b(7), b(8), b(9), b(10), b(11));
    const int code = b(12);
    QString text;
    // 255 and 254 are checked before the name table; a readable code of 33 or more falls to the
    // hex text, an unreadable one to its own text, and code 0 gives the empty name.
    if (code == 255) {
        text = QStringLiteral("DTMF P:") + hexOrUnknown(b(15)) + QStringLiteral(" C:") + hexOrUnknown(b(13))
               + hexOrUnknown(b(14)) + QStringLiteral(" G:") + hexOrUnknown(b(16)) + QStringLiteral(" Z:")
               + hexOrUnknown(b(17)) + hexOrUnknown(b(18));
    } else if (code == 254) {
        text = QStringLiteral("4/2 Kod:") + hexOrUnknown(b(14));
    } else if (code >= 0 && code < kEventNameCount) {
        text = EventNames()[static_cast<size_t>(code)];
    } else if (code < 0) {
        text = QStringLiteral("Nieczytelny kod zdarzenia");
    } else {
        text = QStringLiteral("Nieznane zdarzenie (0x") + hexByteText(code) + QLatin1Char(')');
    }
    core.display().addHistory(date + QLatin1Char(' ') + text);
}

}  // namespace kavdex
