#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kavdex {

// The steps that turn pasted free text into a list of numbers, one line at a time.

// "Usuń "48" z początku": a line that starts with 48 loses it.
[[nodiscard]] QString withoutLeading48(const QString &line);
// Pass 1: every space, every "-" and then every "+48" removed, wherever they stand.
void removeSeparators(QString &line);
// Pass 2: the first run of 9 or more digits (the first 16 of a longer run), without up to two
// leading zeros; empty when the line holds none.
void extractNumber(QString &line);
// Pass 3: a line stays when it holds a digit and has at least 9 characters.
[[nodiscard]] bool isImportableLine(QStringView line);
// A remote-control or tag code as a spreadsheet holds it: TXL characters with a letter, no
// more than an entry takes. Pass 2 would cut its letters off.
[[nodiscard]] bool isCodeLine(QStringView line);

// The lines of a multi-line text as a memo counts them: a last empty line after a line
// break is no line.
[[nodiscard]] QStringList importLines(const QString &text);
[[nodiscard]] int importLineCount(QStringView text);

}  // namespace kavdex
