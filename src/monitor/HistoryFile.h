#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kavdex {

class HistoryModel;

// The lines of the history text file: a heading with the labels and the time of the
// read, then one fixed-width line per grid row, the title row included. Printing uses
// the same lines.
[[nodiscard]] QStringList historyFileLines(const HistoryModel &model, const QDateTime &readTime);

// One grid row as a file line: "|" and, per saved column, the text padded to the
// column's width (never cut) and "|".
[[nodiscard]] QString historyRowLine(const HistoryModel &model, int gridRow);

// The file bytes: Windows-1250, every line ended by CR LF.
[[nodiscard]] QByteArray historyFileBytes(const QStringList &lines);

// Writes the whole file or nothing: an existing file is replaced only once the new
// content is complete. On failure returns false and the reason in error.
[[nodiscard]] bool writeHistoryFile(const QString &path, const QByteArray &bytes, QString *error);

inline constexpr const char *kHistorySavedMessage = "Bufor historii został zapisany";
inline constexpr const char *kHistorySaveFailedMessage = "Błąd zapisu !";

}  // namespace kavdex
