/*
 * Checks the command sheet. configCommand turns a range of image bytes into a "*P" command,
 * commandSheet lists a family's rows for an image, and sheetText joins rows into tab-separated
 * lines. The program's commands are compared with a separate encoder, expectedCommand, and each
 * family's sheet is compared with a row list read from a test data file, using the family's
 * default image.
 */
#include "ConfigTestSupport.h"

#include "config/CommandSheet.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kavdex {
namespace {

using test::Editor;

// An encoder written apart from the program's, from the rule as the module reads it, so that the
// sheet is checked against something it did not produce.
QString expectedCommand(QByteArrayView config, int offset, int length)
{
    QByteArray body;
    // The address is three base-26 letters, high first: 39 gives 0, 1, 13, that is A, B, N.
    body += static_cast<char>('A' + offset / 676 % 26);
    body += static_cast<char>('A' + offset / 26 % 26);
    body += static_cast<char>('A' + offset % 26);
    for (int i = offset; i < offset + length; ++i) {
        const auto b = static_cast<quint8>(config[i]);
        // Each byte becomes two letters from 'A' to 'P', high nibble first: 0x61 gives G then B.
        body += static_cast<char>('A' + (b >> 4));
        body += static_cast<char>('A' + (b & 0x0F));
    }
    // The check letter is the sum of all body letters mod 16: for "ABNGBGCGD" the sum is 623, and
    // 623 mod 16 = 15 gives P.
    unsigned sum = 0;
    for (const char c : body)
        sum += static_cast<unsigned char>(c);
    return QString::fromLatin1("*P" + QByteArray(1, static_cast<char>('A' + sum % 16)) + body);
}

// The row list typed from the sheet's description for the five-output families: a heading is its
// comment alone, a fixed command "comment TAB command", a configuration row "comment TAB offset TAB length".
std::vector<SheetRow> expectedSheet(const ConfigImage &image, bool twoOutputs)
{
    QFile file(QStringLiteral(KAVDEX_CONFIG_TEST_DATA "/command-sheet-rows.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression laterOutput(QStringLiteral("wyjścia [345]$"));
    std::vector<SheetRow> rows;
    // Empty lines are skipped, so a trailing newline in the data file adds no row.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 1)
            rows.push_back({fields[0], {}});
        else if (fields.size() == 2)
            rows.push_back({fields[0], fields[1]});
        else if (!(twoOutputs && fields[0].contains(laterOutput) && !fields[0].startsWith(QLatin1Char('#'))))
            rows.push_back({fields[0], expectedCommand(image.config(), fields[1].toInt(), fields[2].toInt())});
    }
    return rows;
}

TEST(ConfigCommand, EncodesAddressDataAndCheckLetter)
{
    ConfigImage image;
    image.setText(39, 3, QStringLiteral("abc"));
    // Address ABN, bytes GB GC GD and check letter P, as traced in expectedCommand.
    EXPECT_EQ(configCommand(image.config(), 39, 3), QStringLiteral("*PPABNGBGCGD"));

    // The highest address uses all three address letters; bytes above 0x7F use the letters up to P.
    image.setByte(5119, 0xFF);
    EXPECT_EQ(configCommand(image.config(), 5119, 1), expectedCommand(image.config(), 5119, 1));
    // 5119 gives the address letters H, O, X (7, 14, 23), and 0xFF gives P P.
    EXPECT_TRUE(configCommand(image.config(), 5119, 1).endsWith(QStringLiteral("HOXPP")));
}

TEST(ConfigCommand, LengthIsSixPlusTwoPerByte)
{
    const ConfigImage image;
    for (const int length : {1, 4, 15, 72})
        EXPECT_EQ(configCommand(image.config(), 100, length).size(), 6 + 2 * length) << length;
    EXPECT_EQ(configCommand(image.config(), 152, 1).size(), 8);
}

TEST(CommandSheet, ObjectNameTypedInTheEditorReachesItsCommand)
{
    Editor editor;
    editor.model.setText(editor.id("fOBJECT_NAME"), QStringLiteral("abc"));
    editor.build();
    // The command matches the one from ConfigImage::setText, so the build places the object name
    // at offset 39.
    EXPECT_EQ(configCommand(editor.image.config(), 39, 3), QStringLiteral("*PPABNGBGCGD"));
}

TEST(CommandSheet, DefaultConfigurationOfEveryFamilyMatchesTheRowList)
{
    for (const EditorFamily family :
         {EditorFamily::Varno, EditorFamily::Fendrik, EditorFamily::Darso, EditorFamily::Telmo}) {
        Editor editor(family);
        editor.build();
        const std::vector<SheetRow> sheet = commandSheet(editor.image, family);
        const std::vector<SheetRow> expected = expectedSheet(editor.image, family == EditorFamily::Fendrik);
        // The sizes are asserted first, so the row loop below never indexes past the shorter list.
        ASSERT_EQ(sheet.size(), expected.size()) << static_cast<int>(family);
        for (size_t i = 0; i < sheet.size(); ++i) {
            EXPECT_EQ(sheet[i].comment, expected[i].comment) << "row " << i;
            EXPECT_EQ(sheet[i].command, expected[i].command) << "row " << i << " " << sheet[i].comment.toStdString();
        }
    }
}

TEST(CommandSheet, ScheduleRowsAre150Characters)
{
    Editor editor;
    editor.build();
    int schedules = 0;
    for (const SheetRow &row : commandSheet(editor.image, EditorFamily::Varno)) {
        if (!row.comment.startsWith(QStringLiteral("Harmonogramy")))
            continue;
        ++schedules;
        // 150 = 6 + 2 × 72, so each schedule row carries 72 bytes.
        EXPECT_EQ(row.command.size(), 150) << row.comment.toStdString();
    }
    EXPECT_EQ(schedules, 3);
}

TEST(CommandSheet, OutputRowsFollowTheFamily)
{
    const ConfigImage image;
    const auto outputRows = [&image](EditorFamily family) {
        QStringList comments;
        for (const SheetRow &row : commandSheet(image, family))
            if (row.comment.contains(QStringLiteral("wyjścia ")) && !row.comment.startsWith(QLatin1Char('#')))
                comments.append(row.comment);
        return comments;
    };
    EXPECT_EQ(outputRows(EditorFamily::Fendrik),
              (QStringList{QStringLiteral("Tryb pracy dla wyjścia 1"), QStringLiteral("Tryb pracy dla wyjścia 2"),
                           QStringLiteral("Wyzwalacz wyjścia 1"), QStringLiteral("Wyzwalacz wyjścia 2"),
                           QStringLiteral("Czas MONO [sek.] dla wyjścia 1"),
                           QStringLiteral("Czas MONO [sek.] dla wyjścia 2")}));
    // Five outputs give 15 rows. The trigger of output 1 sits at index 5, so the rows are grouped
    // by kind, with the five mode rows first.
    EXPECT_EQ(outputRows(EditorFamily::Varno).size(), 15);
    EXPECT_EQ(outputRows(EditorFamily::Varno).at(5), QStringLiteral("Wyzwalacz wyjścia 1"));
}

TEST(CommandSheet, TextHasOneLinePerRowAndHeadingsEndWithTheTab)
{
    const std::vector<SheetRow> rows{{QStringLiteral("[ GRUPA ]"), {}},
                                     {QStringLiteral("Reset"), QStringLiteral("*R")}};
    // The heading's empty command still leaves its tab, and every row, the last one included, ends
    // with a newline.
    EXPECT_EQ(sheetText(rows), QStringLiteral("[ GRUPA ]\t\nReset\t*R\n"));
}

}  // namespace
}  // namespace kavdex
