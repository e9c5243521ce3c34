#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace kavdex {

// What the number check says of one table row.
enum class NumberCheck {
    Valid,
    // A code (it holds T, X or L) whose TXL characters are neither 9 nor 12.
    WrongCodeLength,
    // A 9- or 12-character code whose second checked character is not its check character.
    WrongCheckCharacter,
};

// A number without letters is always valid; a code must carry its check character.
[[nodiscard]] NumberCheck checkNumber(QStringView number);
// The check character of the 9 characters of a code that the check covers (from the letter
// on); '?' when `code` is shorter than that.
[[nodiscard]] QChar codeCheckCharacter(QStringView code);
// The reason for a refusal, for reports that name rows.
[[nodiscard]] QString numberCheckReason(NumberCheck check, QStringView number);

}  // namespace kavdex
