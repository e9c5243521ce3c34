/*
 * Turns spreadsheet export bytes into rows of fields, in three steps that callers run in order:
 * decodeCsvText, then detectCsvSeparator on the decoded text, then parseCsv with that separator.
 * Quoting follows the usual double-quote rules in both the separator count and the parser, so a
 * separator or line break inside quotes is never mistaken for structure.
 */
#include "phones/CsvReader.h"

#include "base/Cp1250.h"

#include <QStringDecoder>

namespace kavdex {
namespace {

constexpr QChar kQuote = u'"';

}  // namespace

QString decodeCsvText(QByteArrayView bytes)
{
    // The byte-order mark is dropped before decoding so it cannot end up at the start of the first
    // field.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // A single invalid UTF-8 sequence anywhere sends the whole text to Windows-1250, so the result
    // never mixes the two encodings.
    return fromCp1250(bytes);
}

QChar detectCsvSeparator(QStringView text)
{
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote toggles twice and leaves the state unchanged, and a line break inside
        // quotes does not end the first line.
        if (c == kQuote)
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u',')
            ++commas;
    }
    // A tie goes to ';'. For example, "a;b,c" holds one of each and yields ';'.
    return commas > semicolons ? QChar(u',') : QChar(u';');
}

QList<QStringList> parseCsv(QStringView text, QChar separator)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool rowStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes, "" yields one quote and a lone quote ends quoting. Text after the closing
        // quote joins the same field, so "ab"c gives abc.
        if (quoted) {
            if (c != kQuote)
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == kQuote)
                field += text[++i];
            else
                quoted = false;
            continue;
        }
        // A quote opens quoting even in the middle of a field. For example, a"b;c"d is the single
        // field ab;cd.
        if (c == kQuote) {
            quoted = true;
            rowStarted = true;
        } else if (c == separator) {
            row.append(std::exchange(field, QString()));
            rowStarted = true;
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one break, and a lone CR also ends a row.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row.append(std::exchange(field, QString()));
            rows.append(std::exchange(row, QStringList()));
            rowStarted = false;
        } else {
            field += c;
            rowStarted = true;
        }
    }
    // A last row without a final line break is kept. An empty text gives no rows, and a trailing
    // line break adds no empty row; "a;" at the end gives the row [a, ""].
    if (rowStarted || !field.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

}  // namespace kavdex
