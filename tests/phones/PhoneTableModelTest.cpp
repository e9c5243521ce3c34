/*
 * Tests PhoneTableModel over a PhoneTable: which typed characters each column accepts, how edits
 * are cut, and how row marks and the searchApplied signal follow the check and the search.
 */
#include "phones/PhoneTableModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kavdex;

TEST(PhoneTyping, TakesTheAlphabetInNumbersAndUpperCasesTxlEverywhere)
{
    // Column 0 takes digits and the letters T, X and L, upper-casing them, and lets 0x08 and 0x03
    // through but not 0x16. Column 1 takes any character and upper-cases only the alphabet
    // letters.
    const struct {
        int column;
        char16_t typed;
        std::optional<QChar> taken;
    } cases[] = {
        {0, u'7', QChar(u'7')},       {0, u't', QChar(u'T')},     {0, u'X', QChar(u'X')},  {0, u'l', QChar(u'L')},
        {0, u'a', std::nullopt},      {0, u'+', std::nullopt},    {0, u' ', std::nullopt}, {0, u'\x08', QChar(u'\x08')},
        {0, u'\x03', QChar(u'\x03')}, {0, u'\x16', std::nullopt}, {1, u'x', QChar(u'X')},  {1, u'a', QChar(u'a')},
        {1, u'ł', QChar(u'ł')},       {1, u' ', QChar(u' ')},
    };
    for (const auto &c : cases)
        EXPECT_EQ(typedPhoneCharacter(c.column, QChar(c.typed)), c.taken) << c.column << " " << int(c.typed);
}

TEST(PhoneTableModel, CellsKeepTheirLastSixteenCharactersAndFindsOutrankErrors)
{
    PhoneTableModel model;
    ASSERT_TRUE(model.setData(model.index(0, 1), QStringLiteral("Kowalski Jan, ul. Długa 5")));
    // Of the 25 characters only the last 16 are kept.
    EXPECT_EQ(model.table().row(0).description, QStringLiteral("Jan, ul. Długa 5"));
    model.setData(model.index(1, 0), QStringLiteral("T87654321"));
    model.checkNumbers();
    EXPECT_EQ(model.rowMark(1), PhoneRowMark::Error);
    QSignalSpy applied(&model, &PhoneTableModel::searchApplied);
    model.setSearchText(QStringLiteral("T8"));
    // While a search is set, the match mark replaces the error mark, and searchApplied carries the
    // first matching row.
    EXPECT_EQ(model.rowMark(1), PhoneRowMark::Match);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied[0][0].toInt(), 1);
    // This search finds nothing but still emits searchApplied, which brings the count to the 2
    // checked below.
    model.setSearchText(QStringLiteral("Z"));
    EXPECT_EQ(model.rowMark(1), PhoneRowMark::Normal);
    // An edit re-marks the rows but leaves the selection where the typing is.
    model.setData(model.index(2, 0), QStringLiteral("Z"));
    EXPECT_EQ(model.rowMark(2), PhoneRowMark::Match);
    EXPECT_EQ(applied.size(), 2);
}
