/*
 * Parses one JSON status line and picks a handler by the message type in the D member. The handler
 * writes to the display, to gpsPosition_, or to the memory dump. Each handled object then leaves a
 * trace line of time, type, F, C and M in the terminal status row at type plus 9. A line that is
 * not a JSON object, or an inputs message with bad members, goes to the log instead. The dump
 * buffer persists between type-25 messages.
 */
#include "monitor/JsonStatusParser.h"

#include "monitor/EventRecordDecoder.h"
#include "monitor/EventTexts.h"
#include "monitor/JsonMessageCells.h"
#include "monitor/JsonPayload.h"
#include "monitor/MonitorCore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>

namespace kavdex {

namespace {

// Trace rows of the terminal's status grid start below the AT-style rows.
constexpr qint64 kTraceRowOffset = 9;
constexpr int kInputsFirstRow = 15;
constexpr int kEventsFirstRow = 16;
constexpr int kDumpLineBytes = 16;

constexpr std::array kInputNames{"IN 1", "IN 2", "IN 3", "IN 4", "IN 5", "IN 6",
                                 "P1",   "P2",   "BTN ", "Vin ", "Vbat", "Vcha"};

QString numberText(double value)
{
    // Integral values below 1e15 print without a decimal point, so 3.0 prints as "3". Fractions,
    // huge values, NaN and infinities use up to 15 significant digits.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

// Members are read as text: a number gives its decimal text, anything else the empty text.
QString memberText(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return numberText(value.toDouble());
    return {};
}

qint64 messageType(const QJsonObject &object)
{
    // A numeric D that is fractional, huge or not finite falls back to type 1. So does text that
    // does not parse as an integer, and a missing D, whose empty text fails to parse.
    const QJsonValue value = object.value(QLatin1String("D"));
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return static_cast<qint64>(d);
        return 1;
    }
    bool ok = false;
    const qint64 parsed = value.toString().trimmed().toLongLong(&ok);
    return ok ? parsed : 1;
}

QString inputName(qsizetype i)
{
    return i < static_cast<qsizetype>(kInputNames.size()) ? QLatin1String(kInputNames[static_cast<size_t>(i)])
                                                          : QStringLiteral("IN ?");
}

// False when a member that the rows need is missing or of the wrong type.
bool showInputs(MonitorDisplay &display, const QJsonObject &object)
{
    const QJsonValue states = object.value(QLatin1String("IN_STATE"));
    const QJsonValue values = object.value(QLatin1String("IN_VALUE"));
    const QJsonValue units = object.value(QLatin1String("IN_VALUE_UNIT"));
    if (!states.isArray() || !values.isArray() || !units.isArray())
        return false;
    // Edge counts are optional. A missing member reads as an empty array, and the counts are then
    // left off.
    const QJsonArray edges = object.value(QLatin1String("IN_EDGE_CNT")).toArray();
    // The state array sets the count. A shorter values or units array yields undefined entries,
    // which fail the type check. Rows written before that entry stay on the display.
    for (qsizetype i = 0; i < states.toArray().size(); ++i) {
        const QJsonValue state = states.toArray().at(i);
        const QJsonValue value = values.toArray().at(i);
        const QJsonValue unit = units.toArray().at(i);
        if (!state.isDouble() || !value.isDouble() || !unit.isString())
            return false;
        QString text = QString::number(i + 1) + QLatin1Char(' ') + inputName(i) + QStringLiteral(" state:")
                       + numberText(state.toDouble()) + QStringLiteral(" val:")
                       + QString::number(value.toDouble(), 'g', 15) + unit.toString();
        if (i < edges.size())
            text += QLatin1Char(' ') + numberText(edges.at(i).toDouble());
        // Rows start at 15 and are capped at kGridRows, so all surplus inputs overwrite that last
        // row.
        display.setCell(1, static_cast<int>(qMin<qsizetype>(kInputsFirstRow + i, kGridRows)), text);
    }
    return true;
}

void showEvents(MonitorDisplay &display, const QString &m)
{
    // Each fixed-length hex record gets its own row in column 2, from row 16 until the grid ends.
    // A short trailing record is passed on as it is.
    for (qsizetype k = 0; k * kEventRecord16HexLength < m.size() && kEventsFirstRow + k < kGridRows; ++k) {
        const QString record = m.mid(k * kEventRecord16HexLength, kEventRecord16HexLength);
        display.setCell(2, static_cast<int>(kEventsFirstRow + k),
                        FormatRecordDate(record) + QLatin1Char(' ') + DecodeEventRecord(record));
    }
}

}  // namespace

// The dump starts as kDumpBytes zero bytes, so the first dump prints every line.
JsonStatusParser::JsonStatusParser() : dump_(kDumpBytes, '\0') {}

void JsonStatusParser::parse(MonitorCore &core, const QString &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        core.logPut(QString(), QStringLiteral("JSON ERROR : ") + line);
        return;
    }
    const QJsonObject object = document.object();
    const qint64 type = messageType(object);
    const QString m = memberText(object, "M");
    // The trace is started before dispatch, so a rejected inputs message can still be logged with
    // it, without its payload.
    QString trace = core.localTime().toString(QStringLiteral("ss.zzz ")) + QStringLiteral("D:") + QString::number(type)
                    + QStringLiteral(" F:") + memberText(object, "F") + QStringLiteral(" CB:")
                    + memberText(object, "C");
    MonitorDisplay &display = core.display();
    const JsonPayload payload(m);
    bool usable = true;
    switch (type) {
    case 1:
        showSystemTime(display, payload);
        break;
    case 2:
        showGsmTask(display, JsonPayload(memberText(object, "F")), payload);
        break;
    case 7:
        showHttpClient(display, payload);
        break;
    case 13:
        showMainState(display, payload);
        break;
    case 16:
        gpsPosition_ = showGps(display, payload);
        break;
    case 19:
        usable = showInputs(display, object);
        break;
    case 20:
        showNfcReader(display, payload);
        break;
    case 21:
        showModuleClock(display, payload);
        break;
    case 23:
        showLogPointers(display, payload);
        break;
    case 24:
        showEvents(display, m);
        break;
    case 25:
        printMemory(core, m);
        break;
    default:
        break;
    }
    if (!usable) {
        core.logPut(QString(), QStringLiteral("JSON ERROR : ") + trace);
        return;
    }
    trace += QStringLiteral(" Mem:") + m;
    // Each message type gets its own status row at type plus 9; for example, type 13 goes to row
    // 22.
    core.terminal().setStatusRow(type + kTraceRowOffset, trace);
}

void JsonStatusParser::printMemory(MonitorCore &core, const QString &payload)
{
    const JsonPayload m(payload);
    // The byte count is half the payload length, capped at the dump size. An odd trailing
    // character is dropped, unreadable pairs store 0, and bytes past the payload keep their
    // earlier values.
    const int bytes = static_cast<int>(qMin<qsizetype>(payload.size() / 2, kDumpBytes));
    for (int k = 0; k < bytes; ++k)
        dump_[k] = static_cast<char>(qMax(m.dec(k), 0));
    QStringList &memo = core.terminal().gpsMemo;
    memo.clear();
    // Each 16-byte line starts with its offset as six upper-case hex digits and a colon; offset 32
    // gives "000020:". The bytes follow as hex pairs, then as characters with non-printable ones
    // blanked.
    for (int offset = 0; offset < kDumpBytes; offset += kDumpLineBytes) {
        QString line = QStringLiteral("%1:").arg(offset, 6, 16, QLatin1Char('0')).toUpper();
        QString characters;
        for (int i = offset; i < offset + kDumpLineBytes; ++i) {
            const auto byte = static_cast<quint8>(dump_[i]);
            line += QStringLiteral("%1 ").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
            characters += byte < 32 || byte > 126 ? QLatin1Char(' ') : QLatin1Char(static_cast<char>(byte));
        }
        memo += line + characters;
    }
}

}  // namespace kavdex
