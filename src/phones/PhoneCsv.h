#pragma once

#include "phones/PhoneTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace kavdex {

inline constexpr char kPhoneCsvFilter[] = "Pliki CSV (*.csv *.CSV)";

// One line of a spreadsheet list: its number column and the column beside it.
struct PhoneCsvRecord {
    QString number;
    QString description;
};

// The records of a CSV file (comma or semicolon, UTF-8 or Windows-1250). Of the first two
// columns, the one that more often holds digits is the number, the other the description. A
// first row whose number holds no digit is a header; rows with nothing in either are skipped.
[[nodiscard]] QList<PhoneCsvRecord> readPhoneCsv(QByteArrayView bytes);
// The rows that hold a number or a description, as "number;description" lines under a
// header, UTF-8 with a byte-order mark so that spreadsheets show Polish letters.
[[nodiscard]] QByteArray phoneCsvBytes(const PhoneTable &table);
// Whether a path names a CSV file (by its extension, in any case).
[[nodiscard]] bool isPhoneCsvName(const QString &path);
[[nodiscard]] bool isPhoneListName(const QString &path);

}  // namespace kavdex
