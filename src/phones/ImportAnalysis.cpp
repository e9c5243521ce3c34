/*
 * Helpers that reduce pasted lines to phone numbers. The text is split into lines the way a memo
 * counts them, separators and the +48 prefix are stripped, the first long digit run is cut out,
 * short or digit-free lines are dropped, and lines that look like letter codes are recognised.
 * Each helper works alone; the order of the passes is up to the caller.
 */
#include "phones/ImportAnalysis.h"

#include "phones/PhoneBaseLayout.h"
#include "phones/TxlDigits.h"

#include <utility>

namespace kavdex {
namespace {

constexpr int kMinimumDigits = 9;
constexpr int kMaximumDigits = kPhoneDigitsPerEntry;
// At most two leading zeros are removed, so 0048600123456 becomes 48600123456.
constexpr int kLeadingZerosRemoved = 2;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

QString withoutLeading48(const QString &line)
{
    // Only a 48 at the very start is removed, and only once.
    return line.startsWith(QStringLiteral("48")) ? line.mid(2) : line;
}

void removeSeparators(QString &line)
{
    line.remove(u' ');
    line.remove(u'-');
    // Spaces and dashes go first, so "+ 48-600" becomes "+48600" before the "+48" is removed,
    // leaving "600".
    line.remove(QStringLiteral("+48"));
}

namespace {

// Where the number of pass 2 stands in a line: its start and length, 0 when there is none.
std::pair<qsizetype, qsizetype> numberSpan(QStringView line)
{
    qsizetype runStart = 0;
    qsizetype run = 0;
    // The loop runs one step past the end so that a digit run ending the line is still judged. A
    // run shorter than 9 is reset, a run of 9 or more stops the search at its end, and a run that
    // reaches 16 stops at once, so a 20-digit run yields its first 16.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && isDigit(line[i])) {
            if (run++ == 0)
                runStart = i;
            if (run == kMaximumDigits)
                break;
            continue;
        }
        if (run >= kMinimumDigits)
            break;
        run = 0;
    }
    if (run < kMinimumDigits)
        return {0, 0};
    // The run has at least 9 digits here, so removing two zeros never leaves it.
    for (int removed = 0; removed < kLeadingZerosRemoved && line[runStart] == u'0'; ++removed) {
        ++runStart;
        --run;
    }
    return {runStart, run};
}

}  // namespace

void extractNumber(QString &line)
{
    const auto [start, length] = numberSpan(line);
    // Truncating first keeps start valid for the removal that follows. A span of {0, 0} empties
    // the line.
    line.truncate(start + length);
    line.remove(0, start);
}

bool isImportableLine(QStringView line)
{
    // This counts characters, not digits, so "abcdefgh1" passes.
    if (line.size() < kMinimumDigits)
        return false;
    for (const QChar c : line) {
        if (isDigit(c))
            return true;
    }
    return false;
}

bool isCodeLine(QStringView line)
{
    if (line.isEmpty() || line.size() > kPhoneDigitsPerEntry)
        return false;
    bool letter = false;
    for (const QChar c : line) {
        if (!isTxlCharacter(c))
            return false;
        letter = letter || isTxlLetter(c);
    }
    // A line of digits alone is not a code.
    return letter;
}

QStringList importLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    // For example, "a\nb\n" gives [a, b], while "a\n\n" keeps its empty middle line as [a, ""].
    if (lines.back().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

int importLineCount(QStringView text)
{
    if (text.isEmpty())
        return 0;
    // This agrees with importLines. "a\nb" counts 1 + 1 = 2, "a\nb\n" counts 2 + 0 = 2, and "\n"
    // counts 1.
    return static_cast<int>(text.count(u'\n') + (text.endsWith(u'\n') ? 0 : 1));
}

}  // namespace kavdex
