/*
 * Holds the phone-base rows and texts and converts them to and from the module image through the
 * entry codec. Match and error flags live on each row. setSearchText, which also runs after an
 * image is loaded, refreshes the match flags, and checkNumbers refreshes the error flags. Their
 * totals are cached in the table's counters.
 */
#include "phones/PhoneTable.h"

#include "phones/NumberCheck.h"
#include "phones/PhoneEntryCodec.h"

#include <algorithm>

namespace kavdex {

PhoneTable::PhoneTable() : rows_(kPhoneEntryCount) {}

void PhoneTable::fillFromImage(QByteArrayView image)
{
    QByteArray whole = image.first(std::min<qsizetype>(image.size(), kPhoneBaseSize)).toByteArray();
    // A short image is padded with erased bytes, so the entries it lacks decode as empty.
    if (whole.size() < kPhoneBaseSize)
        whole.append(kPhoneBaseSize - whole.size(), static_cast<char>(kEmptyEntryByte));
    const QByteArrayView bytes(whole);
    for (int n = 0; n < kPhoneEntryCount; ++n)
        rows_[static_cast<size_t>(n)].number = decodePhoneEntry(bytes.sliced(n * kPhoneEntrySize, kPhoneEntrySize));
    welcome_ = decodePhoneText(bytes.sliced(kWelcomeTextOffset, kPhoneTextAreaSize));
    goodbye_ = decodePhoneText(bytes.sliced(kGoodbyeTextOffset, kPhoneTextAreaSize));
    // The kept search text is run again so that the match flags follow the new numbers.
    setSearchText(search_);
}

void PhoneTable::writeToImage(QByteArray &image, QStringList *messages) const
{
    if (image.size() < kPhoneBaseSize)
        image.resize(kPhoneBaseSize);
    char *bytes = image.data();
    for (int n = 0; n < kPhoneEntryCount; ++n)
        encodePhoneEntry(rows_[static_cast<size_t>(n)].number, bytes + n * kPhoneEntrySize, messages);
    encodePhoneText(welcome_, bytes + kWelcomeTextOffset);
    encodePhoneText(goodbye_, bytes + kGoodbyeTextOffset);
}

bool PhoneTable::checkNumbers()
{
    int errors = 0;
    for (PhoneRow &row : rows_) {
        row.error = checkNumber(row.number) != NumberCheck::Valid;
        errors += row.error ? 1 : 0;
    }
    errorCount_ = errors;
    return errors == 0;
}

int PhoneTable::occupiedCount() const
{
    return static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(), [](const PhoneRow &row) { return !row.number.isEmpty(); }));
}

int PhoneTable::setSearchText(const QString &text)
{
    search_ = text;
    matchCount_ = 0;
    firstMatch_ = -1;
    for (size_t n = 0; n < rows_.size(); ++n) {
        PhoneRow &row = rows_[n];
        // The match is case-sensitive. With an empty text every row is unmarked and firstMatch_
        // stays -1.
        row.match = !text.isEmpty() && (row.number.contains(text) || row.description.contains(text));
        if (!row.match)
            continue;
        if (firstMatch_ < 0)
            firstMatch_ = static_cast<int>(n);
        ++matchCount_;
    }
    return matchCount_;
}

void PhoneTable::clear()
{
    // An empty row passes the check and holds no search text: one pass resets all of it.
    for (PhoneRow &row : rows_)
        row = PhoneRow{};
    welcome_.clear();
    goodbye_.clear();
    search_.clear();
    matchCount_ = 0;
    firstMatch_ = -1;
    // The error flags were just cleared along with the rows, so a count of 0 agrees with them.
    errorCount_ = 0;
}

}  // namespace kavdex
