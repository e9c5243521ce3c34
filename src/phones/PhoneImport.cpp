#include "phones/PhoneImport.h"

#include "phones/ImportAnalysis.h"
#include "phones/PhoneTable.h"

#include <algorithm>

namespace kavdex {
namespace {

// Calls `visit` with every line of the text (without its line break), in order.
template <typename Visit>
void forEachLine(QStringView text, Visit visit)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        QStringView line = text.sliced(start, end - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        visit(line);
        start = next;
    }
}

void appendLine(QString &text, QStringView line)
{
    if (!text.isEmpty())
        text += u'\n';
    text += line;
}

}  // namespace

void PhoneImport::setText(const QString &text)
{
    if (text != text_)
        descriptions_.clear();
    text_ = text;
}

void PhoneImport::setCsvRecords(const QList<PhoneCsvRecord> &records)
{
    QStringList lines;
    descriptions_.clear();
    for (const PhoneCsvRecord &record : records) {
        lines.append(record.number);
        descriptions_.append(record.description);
    }
    text_ = lines.join(u'\n');
    // A list that ends in an empty line would lose it on the way back from the text.
    if (!lines.isEmpty() && lines.back().isEmpty())
        text_ += u'\n';
}

QStringList PhoneImport::lines() const
{
    return importLines(text_);
}

int PhoneImport::lineCount() const
{
    return importLineCount(text_);
}

void PhoneImport::removeLeading48()
{
    QString result;
    result.reserve(text_.size());
    bool first = true;
    forEachLine(text_, [&](QStringView line) {
        if (!first)
            result += u'\n';
        first = false;
        result += line.startsWith(u"48") ? line.sliced(2) : line;
    });
    if (text_.endsWith(u'\n'))
        result += u'\n';
    text_ = std::move(result);
}

void PhoneImport::analyse()
{
    const bool spreadsheet = !descriptions_.isEmpty();
    // Each line goes through the three passes at once, while it is at hand: the passes do not
    // look at other lines, and the third keeps the order of those it keeps. Deleting and
    // rescanning from the top would grow with the square of the list.
    QString result;
    QStringList keptDescriptions;
    QString line;
    qsizetype index = 0;
    forEachLine(text_, [&](QStringView original) {
        line.resize(0);
        line += original;
        removeSeparators(line);
        if (!(spreadsheet && isCodeLine(line)))
            extractNumber(line);
        if (isImportableLine(line)) {
            appendLine(result, line);
            if (spreadsheet)
                keptDescriptions.append(descriptions_.value(index));
        }
        ++index;
    });
    text_ = std::move(result);
    descriptions_ = std::move(keptDescriptions);
}

int PhoneImport::copyInto(PhoneTable &table)
{
    analyse();
    table.clear();
    const QStringList numbers = lines();
    const int rows = static_cast<int>(std::min<qsizetype>(numbers.size(), PhoneTable::rowCount()));
    for (int n = 0; n < rows; ++n) {
        table.setNumber(n, numbers[n]);
        if (!descriptions_.isEmpty())
            table.setDescription(n, descriptions_.value(n));
    }
    table.checkNumbers();
    return rows;
}

}  // namespace kavdex
