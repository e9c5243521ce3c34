#include "phones/NumberCheck.h"

#include "phones/TxlDigits.h"

namespace kavdex {
namespace {

// A code is the letter, its check character and seven characters that the check sums.
constexpr int kCheckedLength = 9;
constexpr int kLongCodeLength = 12;
constexpr int kLongCodePrefix = 3;
constexpr int kSummedCount = 7;
constexpr int kFirstWeight = 13;

// The TXL characters of a number in order: at most what a code can hold is kept, the rest
// only counted.
struct KeptCharacters {
    char16_t chars[kLongCodeLength] = {};
    int length = 0;
    bool hasLetters = false;
};

KeptCharacters keptCharacters(QStringView number)
{
    KeptCharacters kept;
    for (const QChar c : number) {
        if (!isTxlCharacter(c))
            continue;
        kept.hasLetters = kept.hasLetters || isTxlLetter(c);
        if (kept.length < kLongCodeLength)
            kept.chars[kept.length] = c.unicode();
        ++kept.length;
    }
    return kept;
}

}  // namespace

QChar codeCheckCharacter(QStringView code)
{
    if (code.size() < kCheckedLength)
        return QLatin1Char('?');
    unsigned a = code[0] == QLatin1Char('L') ? 18 : code[0] == QLatin1Char('X') ? 15 : 13;
    // The module sums in one byte: the carry out of every step is lost.
    for (int j = 0; j < kSummedCount; ++j) {
        const unsigned c = code[2 + j].unicode();
        a = (a + static_cast<unsigned>(kFirstWeight + j) * (c + 1)) % 256;
    }
    return intToTxl(static_cast<int>(a % kTxlAlphabetSize));
}

NumberCheck checkNumber(QStringView number)
{
    // Most of the 4000 rows are empty, and every edit checks them all.
    if (number.isEmpty())
        return NumberCheck::Valid;
    const KeptCharacters kept = keptCharacters(number);
    if (!kept.hasLetters)
        return NumberCheck::Valid;
    if (kept.length != kCheckedLength && kept.length != kLongCodeLength)
        return NumberCheck::WrongCodeLength;
    const int p = kept.length == kLongCodeLength ? kLongCodePrefix : 0;
    const QStringView code(kept.chars + p, kCheckedLength);
    return code[1] == codeCheckCharacter(code) ? NumberCheck::Valid : NumberCheck::WrongCheckCharacter;
}

QString numberCheckReason(NumberCheck check, QStringView number)
{
    switch (check) {
    case NumberCheck::Valid:
        break;
    case NumberCheck::WrongCodeLength:
        return QStringLiteral("a code with T, X or L must have 9 or 12 characters");
    case NumberCheck::WrongCheckCharacter: {
        const KeptCharacters kept = keptCharacters(number);
        const int p = kept.length == kLongCodeLength ? kLongCodePrefix : 0;
        return QStringLiteral("wrong check character: character %1 of the code should be %2")
            .arg(p + 2)
            .arg(codeCheckCharacter(QStringView(kept.chars + p, kCheckedLength)));
    }
    }
    return {};
}

}  // namespace kavdex
