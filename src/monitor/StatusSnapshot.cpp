/*
 * Turns one "AT+ORVS=" line into the monitor's display. It hides both banners, copies the line to
 * terminal status row 2 and splits the text after the prefix into fields. It then fills the
 * labels: line state, voltages and GSM, a chart sample, inputs and outputs, then counters and the
 * dialled number. A field that is missing or not hex shows "?". panelEnabled_ and previousInputs_
 * carry state across these steps and across snapshots.
 */
#include "monitor/AtStatusParser.h"
#include "monitor/AtStatusTables.h"
#include "monitor/MonitorCore.h"
#include "monitor/MonitorHex.h"
#include "monitor/StatusFields.h"

// The "AT+ORVS=" status snapshot: every field of the module's state in one line.
namespace kavdex {

namespace {

const QString kUnknown = QStringLiteral("?");

// These are indexes into the fields after the prefix; index 0, 20 and 21 are not read here.
enum Field {
    kFieldAc = 1,
    kFieldAccu = 2,
    kFieldAnalog3 = 3,
    kFieldAnalog4 = 4,
    kFieldRssi = 5,
    kFieldCreg = 6,
    kFieldCsq = 7,
    kFieldGprs = 8,
    kFieldApn = 9,
    kFieldPanel = 10,
    kFieldInputs = 11,
    kFieldOutputs = 12,
    kFieldArming = 13,
    kFieldInputFlags = 14,
    kFieldEventsFrom = 15,
    kFieldEventsTo = 16,
    kFieldTestPeriod = 17,
    kFieldTemperature1 = 18,
    kFieldTemperature2 = 19,
    kFieldLine = 22,
};

constexpr int kCsqUnknown = 0x63;  // the modem's 99: no signal measured
constexpr int kCsqMax = 31;
constexpr int kEventRingRecords = 200;
constexpr int kHistoryUsageMax = 199;
constexpr int kInputBits = 0x7FFF;
constexpr int kDisarmedBit = 0x10;
constexpr int kDialledRow = 12;
constexpr int kCounterDigits = 6;
constexpr int kCounterMax = 99999;

// Names a field found by its prefix that holds count counters of 6 hex digits after the
// 2-character prefix. For the inputs that is 2 + 16 × 6 = 98 characters.
struct CounterField {
    const char *prefix;
    int minimumLength;
    int count;
};
constexpr CounterField kOutputCounters{"*C", 50, kMonitorOutputs};
constexpr CounterField kInputCounters{"*D", 98, 16};
constexpr int kDialledMinimumLength = 19;
constexpr int kResetDateMinimumLength = 21;

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// A field "1A" gives the hint "0x1A"; a field that does not read as hex gives "?".
QString hintOf(const StatusFields &fields, int index)
{
    return fields.number(index) ? QStringLiteral("0x") + fields.text(index) : kUnknown;
}

// A label that shows a number of the field, or "?" with the hint "?".
template <typename Format>
void showField(MonitorDisplay &display, const StatusFields &fields, int index, const char *item, Format format)
{
    const std::optional<qint64> v = fields.number(index);
    display.set(QLatin1String(item), v ? format(*v) : kUnknown, hintOf(fields, index));
}

// For example, 0x7B (123) gives "12.3V".
QString tenthsOfVolt(qint64 v)
{
    return fixed(v * 0.1, 1) + QLatin1Char('V');
}

// The low 16 bits are signed tenths of a degree. 0x00FA gives "25.0 C", and 0xFF9C becomes -100,
// giving "-10.0 C".
QString degrees(qint64 v)
{
    const int raw = static_cast<int>(v & 0xFFFF);
    return fixed((raw >= 0x8000 ? raw - 0x10000 : raw) / 10.0, 1) + QStringLiteral(" C");
}

// Counters of 6 hex digits after the prefix; "?" for all without a long enough field.
std::vector<QString> counters(const StatusFields &fields, const CounterField &layout)
{
    // Counter k sits at characters 2 + 6·k through 7 + 6·k. A value above 99999 shows "OVF", and a
    // piece that is not hex keeps "?".
    std::vector<QString> values(static_cast<size_t>(layout.count), kUnknown);
    const std::optional<QString> field = fields.startingWith(QString::fromLatin1(layout.prefix));
    if (!field || field->size() < layout.minimumLength)
        return values;
    for (int k = 0; k < layout.count; ++k) {
        const std::optional<qint64> v = readHex(QStringView(*field).mid(2 + kCounterDigits * k, kCounterDigits));
        if (v)
            values[static_cast<size_t>(k)] = *v > kCounterMax ? QStringLiteral("OVF") : QString::number(*v);
    }
    return values;
}

// The chart's sample: the same values as the labels show, NaN where a field did not read.
void recordHealth(MonitorCore &core, const StatusFields &fields)
{
    HealthHistory::Sample sample;
    sample.atMs = core.nowMs();
    // AC gets the same 0.5 V offset as its label, and a text of "00" is charted as 0 V, so the
    // chart and the labels agree.
    const auto volts = [&](int index, double offset) {
        const std::optional<qint64> v = fields.number(index);
        return v ? *v * 0.1 + offset : NAN;
    };
    const std::optional<qint64> csq = fields.number(kFieldCsq);
    // As on the gauge, 0x63 is charted as 0 and larger values are capped at 31.
    sample.values[HealthHistory::Csq] = !csq                  ? NAN
                                        : *csq == kCsqUnknown ? 0.0
                                                              : static_cast<double>(qMin<qint64>(*csq, kCsqMax));
    sample.values[HealthHistory::Ac] = fields.text(kFieldAc) == QLatin1String("00") ? 0.0 : volts(kFieldAc, 0.5);
    sample.values[HealthHistory::Accu] = volts(kFieldAccu, 0.0);
    sample.values[HealthHistory::Analog3] = volts(kFieldAnalog3, 0.0);
    sample.values[HealthHistory::Analog4] = volts(kFieldAnalog4, 0.0);
    core.health().add(sample);
}

}  // namespace

void AtStatusParser::statusSnapshot(MonitorCore &core, const QString &line)
{
    MonitorDisplay &display = core.display();
    // Every snapshot hides both banners, whatever its fields hold.
    display.waitingBannerVisible = false;
    display.notConfiguredBannerVisible = false;
    core.terminal().setStatusRow(2, line);
    const StatusFields fields(QStringView(line).mid(8));

    const std::optional<qint64> lineState = fields.number(kFieldLine);
    // Only bit 1 decides: 0x02 or 0x03 give "Podniesiona", and 0x00 or 0x01 give "Opuszczona".
    display.set(QStringLiteral("LabelLine"),
                !lineState ? kUnknown
                           : ((*lineState & 0x02) != 0 ? QStringLiteral("Podniesiona") : QStringLiteral("Opuszczona")),
                hintOf(fields, kFieldLine));
    // showVoltagesAndGsm must run before showInputsAndOutputs, because the latter reads
    // panelEnabled_, which the former sets from this same snapshot.
    showVoltagesAndGsm(core, fields);
    recordHealth(core, fields);
    showInputsAndOutputs(core, fields);
    showCountersAndNumber(core, fields);
}

void AtStatusParser::showVoltagesAndGsm(MonitorCore &core, const StatusFields &fields)
{
    MonitorDisplay &display = core.display();
    // Only the exact text "00" shows 0 V without the offset. Otherwise 0xDC (220) shows "22.5V"
    // and, divided by 1.41, "16.0V".
    if (fields.text(kFieldAc) == QLatin1String("00")) {
        display.set(QStringLiteral("ac"), QStringLiteral("0 V"), hintOf(fields, kFieldAc));
        display.set(QStringLiteral("acSkuteczne"), QStringLiteral("0 V"), hintOf(fields, kFieldAc));
    } else {
        showField(display, fields, kFieldAc, "ac", [](qint64 v) { return fixed(v * 0.1 + 0.5, 1) + QLatin1Char('V'); });
        showField(display, fields, kFieldAc, "acSkuteczne",
                  [](qint64 v) { return fixed((v * 0.1 + 0.5) / 1.41, 1) + QLatin1Char('V'); });
    }
    showField(display, fields, kFieldAccu, "accu", tenthsOfVolt);
    showField(display, fields, kFieldAnalog3, "analog3", tenthsOfVolt);
    showField(display, fields, kFieldAnalog4, "analog4", tenthsOfVolt);
    // This field is shown in hundredths, so 2600 (0xA28) gives "26.00".
    showField(display, fields, kFieldRssi, "temperature", [](qint64 v) { return fixed(v * 0.01, 2); });

    const QString creg = QStringLiteral("creg");
    const std::optional<qint64> registration = fields.number(kFieldCreg);
    // The hint is set even when registrationText has no text for the value; the label then keeps
    // its previous text and tone.
    display.setHint(creg, fields.number(kFieldCreg) ? fields.text(kFieldCreg) : kUnknown);
    if (!registration) {
        display.set(creg, kUnknown);
        display.setTone(creg, MonitorTone::Black);
    } else if (const std::optional<RegistrationText> text = registrationText(*registration)) {
        display.set(creg, text->text);
        display.setTone(creg, text->tone);
    }

    const std::optional<qint64> csq = fields.number(kFieldCsq);
    const QString gauge = QStringLiteral("csqGauge");
    if (!csq) {
        display.set(QStringLiteral("csq"), kUnknown, kUnknown);
        display.set(gauge, QStringLiteral("0"), kUnknown);
    } else {
        // 99 shows level 0 with hint "99". The tone is red below 8, yellow up to 16 and lime
        // above. The percent uses integer division, so level 20 gives 2000 / 31 = 64%. A missing
        // field leaves the tone unchanged.
        const int level = *csq == kCsqUnknown ? 0 : static_cast<int>(qMin<qint64>(*csq, kCsqMax));
        display.set(gauge, QString::number(level),
                    *csq == kCsqUnknown ? QStringLiteral("99") : hintOf(fields, kFieldCsq));
        display.setTone(gauge, level < 8 ? MonitorTone::Red : level <= 16 ? MonitorTone::Yellow : MonitorTone::Lime);
        display.set(QStringLiteral("csq"), QString::number(level * 100 / kCsqMax) + QLatin1Char('%'),
                    hintOf(fields, kFieldCsq));
    }
    showField(display, fields, kFieldGprs, "gprs",
              [](qint64 v) { return (v & 0x04) != 0 ? QStringLiteral("TAK") : QStringLiteral("NIE"); });
    showField(display, fields, kFieldApn, "apn", [](qint64 v) {
        // Only exactly 8 gives the server text. Values from 4 to 7, and any value above 8, give
        // the APN text.
        return v == 8   ? QStringLiteral("Połączony z serwerem")
               : v >= 4 ? QStringLiteral("Połączony z APNem")
                        : QStringLiteral("Brak");
    });
    const std::optional<qint64> panel = fields.number(kFieldPanel);
    // A missing panel field counts as off, just like 0.
    panelEnabled_ = panel && *panel != 0;
    showField(display, fields, kFieldPanel, "centralkaLabel",
              [](qint64 v) { return v == 0 ? QStringLiteral("Wyłączona") : QStringLiteral("Włączona"); });
    showField(display, fields, kFieldTestPeriod, "testPeriod",
              [](qint64 v) { return QString::number(v) + QStringLiteral(" min."); });
    showField(display, fields, kFieldTemperature1, "LabelTLevel1", degrees);
    showField(display, fields, kFieldTemperature2, "labelTLevel2", degrees);
}

void AtStatusParser::showInputsAndOutputs(MonitorCore &core, const StatusFields &fields)
{
    MonitorDisplay &display = core.display();
    const std::optional<qint64> inputs = fields.number(kFieldInputs);
    const std::optional<qint64> arming = fields.number(kFieldArming);
    // Unless all three fields are present, the inputs keep their labels and previousInputs_ is
    // kept.
    if (inputs && arming && fields.exists(kFieldInputFlags)) {
        const int w = static_cast<int>(*inputs & kInputBits);
        const QString flags = fields.text(kFieldInputFlags);
        for (int bit = 0; bit < kMonitorInputs; ++bit) {
            const int mask = 1 << bit;
            // Each changed bit plays its own sound, compared with the previous snapshot's bits.
            if ((w & mask) != (previousInputs_ & mask))
                display.play((w & mask) != 0 ? MonitorSound::SwitchOff : MonitorSound::SwitchOn);
        }
        previousInputs_ = w;
        // Bit 4, which is also input 5's state, stands for the whole panel's disarmed state.
        const bool disarmed = (w & kDisarmedBit) != 0;
        if (panelEnabled_)
            display.set(QStringLiteral("centralkaLabel"),
                        disarmed ? QStringLiteral("Rozbrojona") : QStringLiteral("Uzbrojona"));
        for (int i = 1; i <= kMonitorInputs; ++i) {
            const int mask = 1 << (i - 1);
            // A set bit means no alarm (state "2"); a clear bit means an alarm (state "1").
            if ((w & mask) != 0)
                display.set(inputItem(i, "state"), QStringLiteral("2"), QStringLiteral("Brak alarmu na wejściu"));
            else
                display.set(inputItem(i, "state"), QStringLiteral("1"), QStringLiteral("Alarm na wejściu"));
            const bool armIcon = panelEnabled_ && disarmed && (*arming & mask) == 0;
            display.set(inputItem(i, "arm"), armIcon ? QStringLiteral("1") : QStringLiteral("0"));
            // A flags field shorter than the inputs leaves the missing inputs without the mark.
            const bool marked = i - 1 < flags.size() && flags[i - 1] == QLatin1Char('0');
            display.set(inputItem(i, "icon3"), marked ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    if (const std::optional<qint64> outputs = fields.number(kFieldOutputs)) {
        for (int i = 1; i <= kMonitorOutputs; ++i) {
            // Outputs use "0" for a set bit and "1" for a clear one.
            if ((*outputs & (1 << (i - 1))) != 0)
                display.set(outputItem(i, "state"), QStringLiteral("0"), QStringLiteral("Przekaźnik zwarty"));
            else
                display.set(outputItem(i, "state"), QStringLiteral("1"), QStringLiteral("Przekaźnik rozwarty"));
        }
    }
    // The ring wraps at 200. For example, from 190 to 10 gives 10 − 190 + 200 = 20. The gauge is
    // bounded to 0..199, while the hint keeps the unbounded value. A missing field counts as 0.
    const qint64 a = fields.number(kFieldEventsFrom).value_or(0);
    const qint64 b = fields.number(kFieldEventsTo).value_or(0);
    const qint64 usage = b - a + (b < a ? kEventRingRecords : 0);
    display.set(QStringLiteral("historyUsage"), QString::number(qBound(qint64{0}, usage, qint64{kHistoryUsageMax})),
                QStringLiteral("%1/%2/%3").arg(a).arg(b).arg(usage));
}

void AtStatusParser::showCountersAndNumber(MonitorCore &core, const StatusFields &fields)
{
    MonitorDisplay &display = core.display();
    TerminalFeed &terminal = core.terminal();
    const QString clip = QStringLiteral("clipNumber");
    display.clipNumberVisible = false;
    const std::optional<QString> dialled = fields.startingWith(u"*A");
    if (!dialled || dialled->size() < kDialledMinimumLength) {
        terminal.setStatusRow(kDialledRow, QString());
        display.set(clip, QString());
    } else {
        display.clipNumberVisible = true;
        // Characters 2–3 give the length in hex, and that many characters from 4 on form the
        // number, cut short at the field's end. An unreadable length gives -1 and no number.
        const int n = static_cast<int>(readHex(QStringView(*dialled).mid(2, 2)).value_or(-1));
        const QString number = n > 0 ? dialled->mid(4, n) : QString();
        terminal.setStatusRow(kDialledRow, QStringLiteral("Centrala wybrala numer (dlugosc ") + QString::number(n)
                                               + QStringLiteral(") : ") + number);
        display.clipNumberBold = !number.isEmpty();
        display.set(clip,
                    number.isEmpty()
                        ? QString()
                        : QStringLiteral("Ostatni wybrany przez Centralę numer telefonu (linia TIP-RING): ") + number);
    }

    const std::vector<QString> outputs = counters(fields, kOutputCounters);
    for (int i = 1; i <= kMonitorOutputs; ++i)
        display.set(outputItem(i, "count"), outputs[static_cast<size_t>(i - 1)]);
    const std::vector<QString> inputs = counters(fields, kInputCounters);
    for (int i = 1; i <= kMonitorInputs; ++i)
        display.set(inputItem(i, "count"), inputs[static_cast<size_t>(i - 1)]);

    const std::optional<QString> resetDate = fields.startingWith(u"*B");
    QString shown = kUnknown;
    if (resetDate && resetDate->size() >= kResetDateMinimumLength) {
        const QString rest = resetDate->mid(2);
        // The text after "*B" shows only when it starts with 1 to 8, and "N" otherwise. A field
        // that is missing or shorter than 21 characters shows "?".
        shown = rest.front() >= QLatin1Char('1') && rest.front() <= QLatin1Char('8') ? rest : QStringLiteral("N");
    }
    display.set(QStringLiteral("fLabelOutputReset"), shown);
}

}  // namespace kavdex
