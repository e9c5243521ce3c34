#pragma once

#include "phones/PhoneBaseLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace kavdex {

// One row of the phone-base table: the number goes into the module, the description only
// into the phone list file.
struct PhoneRow {
    QString number;
    QString description;
    bool error = false;  // failed the last number check
    bool match = false;  // holds the search text
};

// The 4000-row table of the phone-base window with its welcome and goodbye texts: what the
// codec reads from and writes to the module's image, what the number check marks and what
// the search finds.
class PhoneTable {
public:
    PhoneTable();

    [[nodiscard]] const PhoneRow &row(int index) const { return rows_[static_cast<size_t>(index)]; }
    [[nodiscard]] static constexpr int rowCount() { return kPhoneEntryCount; }
    void setNumber(int index, const QString &number) { rows_[static_cast<size_t>(index)].number = number; }
    void setDescription(int index, const QString &text) { rows_[static_cast<size_t>(index)].description = text; }

    [[nodiscard]] const QString &welcomeText() const { return welcome_; }
    [[nodiscard]] const QString &goodbyeText() const { return goodbye_; }
    void setWelcomeText(const QString &text) { welcome_ = text; }
    void setGoodbyeText(const QString &text) { goodbye_ = text; }

    // The numbers and both texts from the image; descriptions stay. Bytes missing from a short
    // image read as erased.
    void fillFromImage(QByteArrayView image);
    // The numbers and both texts into the image (grown to the phone base's size if shorter).
    // Characters outside the TXL alphabet are reported in `messages` and stored as 0.
    void writeToImage(QByteArray &image, QStringList *messages) const;

    // Marks every row that fails the check; true when none does.
    bool checkNumbers();
    [[nodiscard]] int errorCount() const { return errorCount_; }
    // Rows whose number is not empty.
    [[nodiscard]] int occupiedCount() const;

    // Marks the rows whose number or description holds the text (case-sensitive); an empty
    // text marks none. Returns the number of rows marked.
    int setSearchText(const QString &text);
    [[nodiscard]] const QString &searchText() const { return search_; }
    [[nodiscard]] int matchCount() const { return matchCount_; }
    // The first marked row, -1 when none is.
    [[nodiscard]] int firstMatch() const { return firstMatch_; }

    // Empties every number, description, both texts and the search text, then checks.
    void clear();

private:
    std::vector<PhoneRow> rows_;
    QString welcome_;
    QString goodbye_;
    QString search_;
    int errorCount_ = 0;
    int matchCount_ = 0;
    int firstMatch_ = -1;
};

}  // namespace kavdex
