/*
 * Covers PhoneImport, which takes pasted text or CSV records, reduces each line to a phone number
 * and copies the results into a PhoneTable. It also covers the line helpers importLineCount and
 * importLines. analyse() must follow setText() before lines() shows the cleaned numbers.
 */
#include "phones/ImportAnalysis.h"
#include "phones/PhoneImport.h"
#include "phones/PhoneTable.h"

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

QStringList analysed(const QString &text)
{
    PhoneImport import;
    import.setText(text);
    import.analyse();
    return import.lines();
}

struct ImportCase {
    const char *name;
    const char *pasted;
    QStringList result;
};

class PastedLines : public ::testing::TestWithParam<ImportCase> {};

TEST_P(PastedLines, BecomeNumbers)
{
    EXPECT_EQ(analysed(QString::fromUtf8(GetParam().pasted)), GetParam().result);
}

// For each line, +48 is cut wherever it stands and a leading 00 loses just two zeros. Spaces and
// dashes join digits into one run, while letters split runs. Runs shorter than 9 digits are
// dropped, and the first run that is long enough is kept, cut to 16 digits. Lines left with
// nothing vanish, and duplicates stay.
INSTANTIATE_TEST_SUITE_P(
    Analysis, PastedLines,
    ::testing::Values(ImportCase{"CountryCodeAndDashes", "+48 987-654-321", {"987654321"}},
                      ImportCase{"TwoLeadingZerosGo", "0048987654321", {"48987654321"}},
                      ImportCase{"OnlyTwoZerosGo", "000987654321", {"0987654321"}},
                      ImportCase{"FirstRunWhereLettersSeparate", "tel. 987 654 321, fax 22 765 43 21", {"987654321"}},
                      ImportCase{"EightDigitsAreDeleted", "98765432", {}},
                      ImportCase{"NoDigitsAreDeleted", "Kowalski Jan", {}},
                      ImportCase{"TwentyDigitsGiveTheFirstSixteen", "12345678901234567890", {"1234567890123456"}},
                      ImportCase{"ShortRunsAreForgotten", "ul. 12345678 / 600100200", {"600100200"}},
                      ImportCase{"PlusFortyEightAnywhere", "600+48100200", {"600100200"}},
                      ImportCase{"OrderKeptNoDuplicatesRemoved",
                                 "987654321\n\nabc\n987654321\r\n600100200\n",
                                 {"987654321", "987654321", "600100200"}}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace

TEST(PhoneImport, Leading48IsRemovedOnRequest)
{
    PhoneImport import;
    import.setText(QStringLiteral("0048987654321"));
    import.analyse();
    import.removeLeading48();
    // After analysis the line reads 48987654321, so removeLeading48 cuts the leading 48.
    EXPECT_EQ(import.lines(), QStringList{QStringLiteral("987654321")});
    import.setText(QStringLiteral("48\n\n4\n148600\n48600100200"));
    import.removeLeading48();
    // Without analyse the blank lines stay. Only a 48 at the very start is cut: "48" becomes
    // empty, while "4" and "148600" stay as they are.
    EXPECT_EQ(import.lines(), QStringList({"", "", "4", "148600", "600100200"}));
}

TEST(PhoneImport, LineCountFollowsTheMemo)
{
    EXPECT_EQ(importLineCount(u""), 0);
    EXPECT_EQ(importLineCount(u"a"), 1);
    // A trailing line break does not start a new line, but a blank line in the middle counts.
    EXPECT_EQ(importLineCount(u"a\n"), 1);
    EXPECT_EQ(importLineCount(u"a\n\nb"), 3);
    EXPECT_EQ(importLines(QStringLiteral("a\r\nb\r\n")), QStringList({"a", "b"}));
}

TEST(PhoneImport, CopyFillsTheFirst4000RowsAndDropsTheRest)
{
    QStringList pasted;
    // n runs up to rowCount inclusive, so 4001 numbers are pasted and the last one is dropped.
    for (int n = 0; n <= PhoneTable::rowCount(); ++n)
        pasted.append(QString::number(600000000 + n));
    PhoneTable table;
    table.setDescription(0, QStringLiteral("stary opis"));
    table.setWelcomeText(QStringLiteral("stary tekst"));
    PhoneImport import;
    import.setText(pasted.join(u'\n'));
    EXPECT_EQ(import.copyInto(table), 4000);
    EXPECT_EQ(table.row(0).number, QStringLiteral("600000000"));
    EXPECT_EQ(table.row(3999).number, QStringLiteral("600003999"));
    // Copying clears the table first, including the old description and the welcome text.
    EXPECT_TRUE(table.row(0).description.isEmpty());
    EXPECT_TRUE(table.welcomeText().isEmpty());
    EXPECT_EQ(table.occupiedCount(), 4000);
}

TEST(PhoneImport, SpreadsheetRowsKeepDescriptionsAndCodes)
{
    PhoneImport import;
    import.setCsvRecords({{QStringLiteral("+48 987-654-321"), QStringLiteral("Kowalski")},
                          {QStringLiteral("brak"), QStringLiteral("usunięty")},
                          {QStringLiteral("T77654321"), QStringLiteral("pilot")},
                          { QStringLiteral("T87654321"),
                            QStringLiteral("zły pilot") }});
    PhoneTable table;
    // "brak" holds no digits and is dropped, so three records land in rows 0 to 2 together with
    // their descriptions.
    EXPECT_EQ(import.copyInto(table), 3);
    EXPECT_EQ(table.row(0).number, QStringLiteral("987654321"));
    EXPECT_EQ(table.row(0).description, QStringLiteral("Kowalski"));
    EXPECT_EQ(table.row(1).number, QStringLiteral("T77654321"));
    EXPECT_EQ(table.row(1).description, QStringLiteral("pilot"));
    // The number with the wrong check character is stored anyway, and errorCount counts it.
    EXPECT_TRUE(table.row(2).error);  // shown red, not reported
    EXPECT_EQ(table.errorCount(), 1);
}

TEST(PhoneImport, EditingTheListDropsTheSpreadsheetDescriptions)
{
    PhoneImport import;
    import.setCsvRecords({{ QStringLiteral("987654321"), QStringLiteral("Kowalski") }});
    import.setText(import.text());
    // Setting the same text again keeps the CSV descriptions, while any other text drops them.
    EXPECT_EQ(import.descriptions(), QStringList{QStringLiteral("Kowalski")});
    import.setText(QStringLiteral("600100200"));
    EXPECT_TRUE(import.descriptions().isEmpty());
}
