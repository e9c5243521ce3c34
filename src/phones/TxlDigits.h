#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kavdex {

// The TXL alphabet of a phone-base entry: digit values 0..9, then T, X and L; 13 and 14 never
// appear in a sound image and 15 fills the positions left of a number.
inline constexpr int kTxlAlphabetSize = 13;
inline constexpr char16_t kTxlAlphabet[kTxlAlphabetSize + 1] = u"0123456789TXL";

// The character of a digit value; any other value adds "<value> > 12 [Error]" to `messages`
// and gives "0".
[[nodiscard]] QChar intToTxl(int value, QStringList *messages = nullptr);
// The digit value of a character; any other character adds "<character>[Error / NOT TXL]"
// to `messages` and gives 0.
[[nodiscard]] int txlToInt(QChar character, QStringList *messages = nullptr);
[[nodiscard]] bool isTxlCharacter(QChar character);
// T, X or L: what makes a number a remote-control or tag code.
[[nodiscard]] bool isTxlLetter(QChar character);

}  // namespace kavdex
