/*
 * Splits a status text into fields, each ending at a semicolon or at a blank (any character up to
 * space). Quoted fields are read by quoted, and number and startingWith look the fields up
 * afterwards.
 */
#include "monitor/StatusFields.h"

#include "monitor/MonitorHex.h"

namespace kavdex {

namespace {

constexpr QChar kDelimiter = u';';
constexpr QChar kQuote = u'"';

bool isBlank(QChar c)
{
    return c.unicode() <= u' ';
}

// A quoted field: a doubled quote inside stands for one, a missing closing quote ends it
// at the end of the text.
QString quoted(QStringView text, qsizetype &at)
{
    QString field;
    // Steps past the opening quote. For example, "a""b" gives a"b and leaves at just past the
    // closing quote.
    ++at;
    while (at < text.size()) {
        if (text[at] == kQuote) {
            if (at + 1 < text.size() && text[at + 1] == kQuote) {
                field += kQuote;
                at += 2;
                continue;
            }
            ++at;
            break;
        }
        field += text[at++];
    }
    return field;
}

}  // namespace

StatusFields::StatusFields(QStringView text)
{
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && isBlank(text[at]))
            ++at;
    };
    skipBlanks();
    // Examples: "12 34;56" gives 12, 34, 56, and "a;;b" gives a, an empty field, then b.
    while (at < text.size()) {
        if (text[at] == kQuote) {
            fields_ += quoted(text, at);
        } else {
            const qsizetype start = at;
            while (at < text.size() && !isBlank(text[at]) && text[at] != kDelimiter)
                ++at;
            fields_ += text.mid(start, at - start).toString();
        }
        skipBlanks();
        if (at < text.size() && text[at] == kDelimiter) {
            // A closing delimiter adds the empty field it opens, so "a;" gives "a" and "", while
            // "a " gives only "a".
            if (at + 1 == text.size())
                fields_ += QString();
            ++at;
            skipBlanks();
        }
    }
}

std::optional<qint64> StatusFields::number(int index) const
{
    if (!exists(index))
        return std::nullopt;
    return readHex(fields_[index]);
}

std::optional<QString> StatusFields::startingWith(QStringView prefix) const
{
    for (const QString &field : fields_) {
        if (field.startsWith(prefix))
            return field;
    }
    return std::nullopt;
}

}  // namespace kavdex
