/*
 * Covers CSV reading and writing for the phone list. parseCsv splits text into rows of fields, and
 * detectCsvSeparator and decodeCsvText choose the separator and the encoding. readPhoneCsv turns
 * rows into number and description records. phoneCsvBytes writes a table back in a form that
 * readPhoneCsv reads again.
 */
#include "base/Cp1250.h"
#include "phones/CsvReader.h"
#include "phones/PhoneCsv.h"

#include <gtest/gtest.h>

using namespace kavdex;

TEST(CsvReader, QuotedFieldsHoldSeparatorsQuotesAndLineBreaks)
{
    // Both CRLF and LF end a row, and a doubled quote stands for one quote. A quoted line break
    // stays inside its field, and the empty middle field of row two is kept.
    const QList<QStringList> rows = parseCsv(u"a;\"b;c\";\"say \"\"hi\"\"\"\r\n\"two\nlines\";;x\nlast", u';');
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringList({"a", "b;c", "say \"hi\""}));
    EXPECT_EQ(rows[1], QStringList({"two\nlines", "", "x"}));
    EXPECT_EQ(rows[2], QStringList({"last"}));
}

TEST(CsvReader, TheFirstLineTellsTheSeparator)
{
    // Only the first line counts: its ';' wins even though the second line has commas.
    EXPECT_EQ(detectCsvSeparator(u"Numer;Opis\n1,2,3"), QChar(u';'));
    // A ';' inside quotes is not counted, so the unquoted ',' is chosen.
    EXPECT_EQ(detectCsvSeparator(u"987654321,\"Kowalski; Jan\""), QChar(u','));
    // With no separator on the line, ';' is the default.
    EXPECT_EQ(detectCsvSeparator(u"987654321"), QChar(u';'));
}

TEST(CsvReader, DetectsUtf8AndFallsBackToWindows1250)
{
    const QString text = QStringLiteral("Zażółć gęślą jaźń");
    EXPECT_EQ(decodeCsvText(text.toUtf8()), text);
    // A UTF-8 byte order mark in front is dropped.
    EXPECT_EQ(decodeCsvText("\xEF\xBB\xBF" + text.toUtf8()), text);
    EXPECT_EQ(decodeCsvText(toCp1250(text)), text);
}

class PhoneCsvEncodings : public ::testing::TestWithParam<bool> {};

TEST_P(PhoneCsvEncodings, ReadsRecordsWithQuotedSeparatorsAndPolishLetters)
{
    const QString text = QStringLiteral("Numer,Opis\r\n"
                                        "\"+48 987 654 321\",\"Kowalski, Łukasz\"\r\n"
                                        "T77654321,\"Pilot \"\"brama\"\" – Świętochłowice\"\r\n"
                                        ",\r\n"
                                        "600100200,\"Żaneta\nmieszkanie 5\"\r\n");
    const bool utf8 = GetParam();
    // The header row is skipped and the row "," with both fields empty is dropped, which leaves
    // three records. The line break inside the last description becomes a space.
    const QList<PhoneCsvRecord> records = readPhoneCsv(utf8 ? text.toUtf8() : toCp1250(text));
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].number, QStringLiteral("+48 987 654 321"));
    EXPECT_EQ(records[0].description, QStringLiteral("Kowalski, Łukasz"));
    EXPECT_EQ(records[1].number, QStringLiteral("T77654321"));
    EXPECT_EQ(records[1].description, QStringLiteral("Pilot \"brama\" – Świętochłowice"));
    EXPECT_EQ(records[2].description, QStringLiteral("Żaneta mieszkanie 5"));
}

INSTANTIATE_TEST_SUITE_P(BothEncodings, PhoneCsvEncodings, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "Utf8" : "Windows1250"; });

TEST(PhoneCsv, AFirstRowWithDigitsIsData)
{
    // The first row holds digits, so it is taken as data rather than as a header.
    const QList<PhoneCsvRecord> records = readPhoneCsv("987654321;Jan\n600100200;Anna\n");
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].number, QStringLiteral("987654321"));
}

TEST(PhoneCsv, TheColumnThatHoldsDigitsIsTheNumber)
{
    const QList<PhoneCsvRecord> records =
        readPhoneCsv(QStringLiteral("Nazwisko;Telefon\nKowalski;600 100 200\nNowak 2;500400300\n").toUtf8());
    ASSERT_EQ(records.size(), 2);
    // Telefon is the second column, yet it becomes the number, and the other column becomes the
    // description even when it holds a digit.
    EXPECT_EQ(records[0].number, QStringLiteral("600 100 200"));
    EXPECT_EQ(records[0].description, QStringLiteral("Kowalski"));
    EXPECT_EQ(records[1].description, QStringLiteral("Nowak 2"));
}

TEST(PhoneCsv, ExportIsUtf8WithAMarkAndReadsBack)
{
    PhoneTable table;
    table.setNumber(0, QStringLiteral("987654321"));
    table.setDescription(0, QStringLiteral("Kowalski; Łukasz \"Łuki\""));
    table.setDescription(7, QStringLiteral("tylko opis"));
    table.setNumber(3999, QStringLiteral("T77654321"));
    // Row 7 has only a description and row 3999 only a number, and both are exported. Empty rows
    // are not, so reading back gives three records.
    const QByteArray bytes = phoneCsvBytes(table);
    EXPECT_TRUE(
        bytes.startsWith("\xEF\xBB\xBFNumer;Opis\r\n987654321;\"Kowalski; \xC5\x81ukasz \"\"\xC5\x81uki\"\"\"\r\n"));
    const QList<PhoneCsvRecord> records = readPhoneCsv(bytes);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].description, QStringLiteral("Kowalski; Łukasz \"Łuki\""));
    EXPECT_EQ(records[1].description, QStringLiteral("tylko opis"));
    EXPECT_EQ(records[2].number, QStringLiteral("T77654321"));
}
