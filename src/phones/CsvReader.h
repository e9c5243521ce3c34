#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kavdex {

// Spreadsheet text: UTF-8 (with or without its byte-order mark) when the bytes are valid
// UTF-8, Windows-1250 otherwise.
[[nodiscard]] QString decodeCsvText(QByteArrayView bytes);
// ';' or ',', whichever the first line holds more of outside quotes; ';' when it holds neither.
[[nodiscard]] QChar detectCsvSeparator(QStringView text);
// Rows of fields: a field in double quotes may hold the separator, line breaks and doubled
// quotes; CR LF and LF end rows.
[[nodiscard]] QList<QStringList> parseCsv(QStringView text, QChar separator);

}  // namespace kavdex
