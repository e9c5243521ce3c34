/*
 * Converts between TXL digit values 0..12 and the characters of kTxlAlphabet; values or characters
 * that do not fit are mapped to '0' or 0 and reported into an optional message list.
 */
#include "phones/TxlDigits.h"

namespace kavdex {

QChar intToTxl(int value, QStringList *messages)
{
    if (value >= 0 && value < kTxlAlphabetSize)
        return QChar(kTxlAlphabet[value]);
    if (messages)
        messages->append(QString::number(value) + QStringLiteral(" > 12 [Error]"));
    return QLatin1Char('0');
}

int txlToInt(QChar character, QStringList *messages)
{
    // The position in the alphabet is the value, so 'T' gives 10 and 'L' gives 12.
    for (int value = 0; value < kTxlAlphabetSize; ++value) {
        if (character == QChar(kTxlAlphabet[value]))
            return value;
    }
    if (messages)
        messages->append(QString(character) + QStringLiteral("[Error / NOT TXL]"));
    return 0;
}

bool isTxlCharacter(QChar character)
{
    return (character >= QLatin1Char('0') && character <= QLatin1Char('9')) || isTxlLetter(character);
}

bool isTxlLetter(QChar character)
{
    return character == QLatin1Char('T') || character == QLatin1Char('X') || character == QLatin1Char('L');
}

}  // namespace kavdex
