/*
 * Turns a HistoryModel into the lines of the history text file, the lines into bytes, and the
 * bytes into a file through the atomic save. historyFileLines writes six heading lines (dashes,
 * firmware, serial number, read time, dashes, an empty line) and then one line per grid row built
 * by historyRowLine. historyFileBytes ends each line with CR LF and encodes the text as
 * Windows-1250.
 */
#include "monitor/HistoryFile.h"

#include "base/AtomicSave.h"
#include "base/Cp1250.h"
#include "monitor/HistoryModel.h"
#include "monitor/MonitorLogging.h"

namespace kavdex {

namespace {

const QString &dashes()
{
    // Built once and shared by both dash lines of the heading.
    static const QString line(35, QLatin1Char('-'));
    return line;
}

}  // namespace

QString historyRowLine(const HistoryModel &model, int gridRow)
{
    QString line(QStringLiteral("|"));
    const auto columns = historyColumns(model.layout());
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        const int width = columns[static_cast<size_t>(column)].fileWidth;
        // Columns with a file width of 0 are left out altogether, with no separator.
        if (width == 0)
            continue;
        // leftJustified without truncation pads a short text and leaves a long one whole, so a
        // long cell widens its line.
        line += model.cell(gridRow, column).leftJustified(width, QLatin1Char(' '));
        line += QLatin1Char('|');
    }
    return line;
}

QStringList historyFileLines(const HistoryModel &model, const QDateTime &readTime)
{
    QStringList lines;
    // Six heading lines come before the grid rows.
    lines.reserve(model.gridRowCount() + 6);
    lines << dashes() << QStringLiteral("Firmware      : ") + model.firmwareLabel()
          << QStringLiteral("Numer seryjny : ") + model.serialNumberLabel()
          << QStringLiteral("Data odczytu  : ") + readTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << dashes()
          << QString();
    for (int row = 0; row < model.gridRowCount(); ++row)
        lines << historyRowLine(model, row);
    return lines;
}

QByteArray historyFileBytes(const QStringList &lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return toCp1250(text);
}

bool writeHistoryFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const SaveResult saved = saveFileAtomically(path, bytes);
    if (!saved.ok()) {
        // The reason is also logged, even when the caller passes no error string.
        qCDebug(lcMonitor) << "history file" << path << "not written:" << saved.error;
        if (error)
            *error = saved.error;
    }
    return saved.ok();
}

}  // namespace kavdex
