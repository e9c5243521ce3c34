/*
 * Converts between spreadsheet CSV bytes and phone records or table rows. Reading decodes and
 * splits the text with the CsvReader helpers, picks which of the first two columns holds the
 * numbers, and flattens each cell to one trimmed line. Writing emits semicolon-separated rows and
 * quotes only the fields that need it. The two name tests match by extension, in any case.
 */
#include "phones/PhoneCsv.h"

#include "phones/CsvReader.h"
#include "phones/PhoneListFile.h"

namespace kavdex {
namespace {

constexpr QChar kSeparator = u';';

bool hasDigit(QStringView text)
{
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            return true;
    }
    return false;
}

// A table cell holds one line.
QString cellText(QString field)
{
    field.replace(u'\r', u' ');
    field.replace(u'\n', u' ');
    return field.trimmed();
}

QString csvField(const QString &text)
{
    // A comma is quoted as well as the semicolon, so the field stays whole whichever of the two a
    // reader splits on; leading or trailing blanks also force quotes.
    const bool needsQuotes = text.contains(kSeparator) || text.contains(u',') || text.contains(u'"')
                             || text.contains(u'\n') || text.contains(u'\r') || text != text.trimmed();
    if (!needsQuotes)
        return text;
    QString quoted = text;
    // Inner quotes are doubled, so a"b is written as "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

QList<PhoneCsvRecord> readPhoneCsv(QByteArrayView bytes)
{
    const QString text = decodeCsvText(bytes);
    const QList<QStringList> rows = parseCsv(text, detectCsvSeparator(text));
    // Spreadsheets put the name first as often as the number: the number column is the one
    // whose cells hold digits more often.
    int digitsFirst = 0;
    int digitsSecond = 0;
    for (const QStringList &row : rows) {
        digitsFirst += hasDigit(row.value(0)) ? 1 : 0;
        digitsSecond += hasDigit(row.value(1)) ? 1 : 0;
    }
    // A tie, which includes a file with no digits at all, keeps the number in the first column.
    // Rows Jan;123 and Ewa;456 give 0 against 2, so column 1 holds the number.
    const int numberColumn = digitsSecond > digitsFirst ? 1 : 0;
    QList<PhoneCsvRecord> records;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows[i];
        PhoneCsvRecord record{cellText(row.value(numberColumn)), cellText(row.value(1 - numberColumn))};
        if (i == 0 && !hasDigit(record.number))
            continue;
        if (record.number.isEmpty() && record.description.isEmpty())
            continue;
        records.append(record);
    }
    return records;
}

QByteArray phoneCsvBytes(const PhoneTable &table)
{
    QString text = QStringLiteral("Numer;Opis\r\n");
    for (int n = 0; n < PhoneTable::rowCount(); ++n) {
        const PhoneRow &row = table.row(n);
        // A description without a number is still written. When the file is read back, the Numer
        // header has no digit and is skipped as a header row.
        if (row.number.isEmpty() && row.description.isEmpty())
            continue;
        text += csvField(row.number) + kSeparator + csvField(row.description) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

bool isPhoneCsvName(const QString &path)
{
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

bool isPhoneListName(const QString &path)
{
    return path.endsWith(u'.' + QString::fromLatin1(kPhoneListSuffix), Qt::CaseInsensitive);
}

}  // namespace kavdex
