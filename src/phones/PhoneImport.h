#pragma once

#include "phones/PhoneCsv.h"

#include <QString>
#include <QStringList>

namespace kavdex {

class PhoneTable;

// The import window's list: pasted lines, or the rows of a spreadsheet whose descriptions
// ride along with their numbers through every step. The list is kept as one text, so that a
// list of a million lines costs no million small allocations.
class PhoneImport {
public:
    // Pasted or typed text: any descriptions of a spreadsheet are dropped unless the text is
    // still the list they belong to.
    void setText(const QString &text);
    [[nodiscard]] const QString &text() const { return text_; }
    void setCsvRecords(const QList<PhoneCsvRecord> &records);

    [[nodiscard]] QStringList lines() const;
    // Empty, or one per line.
    [[nodiscard]] const QStringList &descriptions() const { return descriptions_; }
    [[nodiscard]] int lineCount() const;

    void removeLeading48();
    // The three passes: separators out, the number taken from each line, the lines without
    // one deleted.
    void analyse();
    // Analyses, clears the table and fills its rows from the first with the lines (and
    // descriptions), at most 4000; then checks the numbers. Returns the rows filled.
    int copyInto(PhoneTable &table);

private:
    QString text_;
    QStringList descriptions_;
};

}  // namespace kavdex
