/*
 * Tests TextConfigFile's writer, which turns an editor model into a profile text file. The tests
 * compare the default output with a golden file, read the file back for each editor family, and
 * check which keys, lines and old description entries of an existing file survive a save. The
 * fixture gives each test a fresh temporary directory. write() always passes saveTime() and
 * testBanner(), so a test changes only the model and any file it stored at the path beforehand.
 * Tests that need no file call writeTo and check an in-memory profile instead.
 */
#include "TextConfigTestSupport.h"

#include "base/PrivateProfile.h"
#include "config/TextConfigFile.h"
#include "config/ValueLists.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavdex;
using namespace kavdex::filetest;

namespace {

class TextConfigWrite : public ::testing::Test {
protected:
    // Names resolve inside the fixture's QTemporaryDir, which is removed with the fixture, so no
    // test sees another test's files.
    QString path(const char *name) const { return dir.filePath(s(name)); }

    TextConfigResult write(NewEditor &e, const QString &file)
    {
        return TextConfigFile::write(e.model, file, saveTime(), testBanner());
    }

    // Only the parsed profile of the load result is kept, so tests check key values and not the
    // load status.
    PrivateProfile profileOf(const QString &file) const { return PrivateProfile::load(file).profile; }

    QTemporaryDir dir;
};

// data/default.orv is this writer's output for NewEditor() at saveTime(), checked
// by hand against the key table. A deliberate change of the defaults or of the
// profile layout shows up here first: check the difference, then replace the file.
TEST_F(TextConfigWrite, DefaultConfigurationMatchesTheGoldenFile)
{
    NewEditor editor;
    const QString file = path("default.orv");
    const TextConfigResult result = write(editor, file);
    ASSERT_TRUE(result.ok);
    // A successful save logs exactly one entry, the save message followed by the path, and raises
    // no notices.
    EXPECT_EQ(result.log, QStringList{QStringLiteral("Zapisano: ") + file});
    EXPECT_TRUE(result.notices.isEmpty());

    const QByteArray golden = fileBytes(dataFile("default.orv"));
    ASSERT_FALSE(golden.isEmpty());
    // Lines are compared one by one so that a failure names the first differing line, counted from
    // 1, instead of dumping both files.
    const QList<QByteArray> expected = golden.split('\n');
    const QList<QByteArray> actual = fileBytes(file).split('\n');
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual.at(i), expected.at(i)) << "line " << i + 1;
    // The loop stops at the shorter file, so this check catches output that is only a prefix of
    // the golden file, or the reverse.
    EXPECT_EQ(actual.size(), expected.size());
}

// Reuses the write fixture for each EditorFamily value listed in INSTANTIATE_TEST_SUITE_P below.
class TextConfigRoundTrip : public TextConfigWrite, public ::testing::WithParamInterface<EditorFamily> {};

TEST_P(TextConfigRoundTrip, FileCarriesEveryImageValue)
{
    NewEditor original(GetParam());
    editEverything(original.model);
    const QString file = path("trip.orv");
    ASSERT_TRUE(write(original, file).ok);

    NewEditor reopened(GetParam());
    ASSERT_TRUE(TextConfigFile::read(reopened.model, file).ok);
    // Reading into a fresh editor of the same family must rebuild the same image. The memo "Opis"
    // is also compared line by line.
    expectSameImage(reopened.image(), original.image());
    EXPECT_EQ(reopened.model.control(reopened.id("Opis")).lines, original.model.control(original.id("Opis")).lines);
}

INSTANTIATE_TEST_SUITE_P(Families, TextConfigRoundTrip,
                         ::testing::Values(EditorFamily::Varno, EditorFamily::Fendrik, EditorFamily::Darso,
                                           EditorFamily::Telmo),
                         [](const auto &info) { return "Family" + std::to_string(static_cast<int>(info.param)); });

// Inputs 4 and 5 are both ticked in the NC group, and the file stores INPUT_NC.4=1. On reading,
// input 4 comes back as NO while input 5 stays NC, so input 4's NC key is read differently from
// the others.
TEST_F(TextConfigWrite, InputFourSavedAsNcOpensAsNo)
{
    NewEditor editor;
    editor.model.choose(editor.id("InputNC", 4));
    editor.model.choose(editor.id("InputNC", 5));
    const QString file = path("nc.orv");
    ASSERT_TRUE(write(editor, file).ok);
    EXPECT_EQ(profileOf(file).value(QStringLiteral("CONFIG"), QStringLiteral("INPUT_NC.4")), QStringLiteral("1"));

    NewEditor reopened;
    ASSERT_TRUE(TextConfigFile::read(reopened.model, file).ok);
    EXPECT_TRUE(reopened.checked("InputNO", 4));
    EXPECT_FALSE(reopened.checked("InputNC", 4));
    EXPECT_TRUE(reopened.checked("InputNC", 5));
}

TEST_F(TextConfigWrite, ShorterMemoLeavesTheOldDescriptionLinesInTheFile)
{
    // Seeds a cp1250 file with CRLF line ends that already holds ten description lines, numbered 0
    // to 9.
    QString old = QStringLiteral("[OTHER]\r\nDESCRIPTION_LINES=10\r\n");
    for (int n = 0; n < 10; ++n)
        old += QStringLiteral("DESCRIPTION_%1=stara %1\r\n").arg(n);
    const QString file = path("memo.orv");
    storeBytes(file, toCp1250(old));

    NewEditor editor;
    editor.model.setLines(editor.id("Opis"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ASSERT_TRUE(write(editor, file).ok);

    const PrivateProfile written = profileOf(file);
    const QString other = QStringLiteral("OTHER");
    EXPECT_EQ(written.value(other, QStringLiteral("DESCRIPTION_LINES")), QStringLiteral("3"));
    EXPECT_EQ(written.value(other, QStringLiteral("DESCRIPTION_2")), QStringLiteral("c"));
    for (int n = 3; n < 10; ++n)
        EXPECT_EQ(written.value(other, QStringLiteral("DESCRIPTION_%1").arg(n)), QStringLiteral("stara %1").arg(n));

    NewEditor reopened;
    ASSERT_TRUE(TextConfigFile::read(reopened.model, file).ok);
    EXPECT_EQ(reopened.model.control(reopened.id("Opis")).lines,
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

// The default editor leaves the stored NFC1 as it was and adds no QEB_IN4_MODE key. A Telmo editor
// overwrites NFC1 and writes QEB_IN4_MODE=0.
TEST_F(TextConfigWrite, FamilyFourKeysOfAnEarlierSaveStayOutsideFamilyFour)
{
    const QString file = path("nfc.orv");
    storeBytes(file, QByteArray("[CONFIG]\r\nNFC1=old-tag\r\nQEB_BATTERY=1\r\n"));
    NewEditor editor;
    editor.model.setText(editor.id("fNFC1"), QStringLiteral("new-tag"));
    ASSERT_TRUE(write(editor, file).ok);
    const PrivateProfile written = profileOf(file);
    EXPECT_EQ(written.value(QStringLiteral("CONFIG"), QStringLiteral("NFC1")), QStringLiteral("old-tag"));
    EXPECT_FALSE(written.hasKey(QStringLiteral("CONFIG"), QStringLiteral("QEB_IN4_MODE")));

    NewEditor telmo(EditorFamily::Telmo);
    telmo.model.setText(telmo.id("fNFC1"), QStringLiteral("new-tag"));
    ASSERT_TRUE(write(telmo, file).ok);
    EXPECT_EQ(profileOf(file).value(QStringLiteral("CONFIG"), QStringLiteral("NFC1")), QStringLiteral("new-tag"));
    EXPECT_EQ(profileOf(file).value(QStringLiteral("CONFIG"), QStringLiteral("QEB_IN4_MODE")), QStringLiteral("0"));
}

struct FloatWriteCase {
    const char *edit;
    const char *written;
};

TEST_F(TextConfigWrite, TemperatureLevelsAreWrittenWithAsFewDigitsAsNeeded)
{
    // Trailing zeros are dropped (26.60 becomes 26.6) and whole numbers get no decimal point.
    // Unparsable or empty text writes 0, and negative zero writes 0 without its sign.
    const FloatWriteCase cases[] = {{"30.8", "30.8"}, {"-0.5", "-0.5"}, {"26.60", "26.6"}, {"1.25", "1.25"},
                                    {"12", "12"},     {"abc", "0"},     {"", "0"},         {"-0.0", "0"}};
    for (const FloatWriteCase &c : cases) {
        NewEditor editor;
        editor.model.setText(editor.id("EditCzujka2LevelL"), s(c.edit));
        PrivateProfile profile;
        TextConfigFile::writeTo(editor.model, profile, saveTime(), testBanner());
        EXPECT_EQ(profile.value(QStringLiteral("CONFIG"), QStringLiteral("SENSOR_2_LevelL")), s(c.written)) << c.edit;
    }
}

TEST_F(TextConfigWrite, SirenTimeWithNoEntryIsSetToTheFirstBeforeWriting)
{
    NewEditor editor;
    // BELL_TIME with no selection is moved to index 0 in the model itself before writing, which
    // the check of editor.index shows. PING_TIME is left alone and writes -1.
    editor.model.setItemIndex(editor.id("fBELL_TIME"), -1);
    editor.model.setItemIndex(editor.id("fPING_TIME"), -1);
    PrivateProfile profile;
    TextConfigFile::writeTo(editor.model, profile, saveTime(), testBanner());
    EXPECT_EQ(profile.value(QStringLiteral("CONFIG"), QStringLiteral("BELL_TIME")), QStringLiteral("0"));
    EXPECT_EQ(editor.index("fBELL_TIME"), 0);
    EXPECT_EQ(profile.value(QStringLiteral("CONFIG"), QStringLiteral("PING_TIME")), QStringLiteral("-1"));
}

TEST_F(TextConfigWrite, FailedSaveIsReportedAndLeavesNoFile)
{
    NewEditor editor;
    // A path inside a missing directory and a path that is the directory itself must both fail
    // with the one error notice. The save message is still logged.
    for (const QString &file : {path("missing-dir/x.orv"), dir.path()}) {
        const TextConfigResult result = write(editor, file);
        EXPECT_FALSE(result.ok) << file.toStdString();
        EXPECT_EQ(result.notices, (FileNotices{{FileNotice::Kind::Error, s("Błąd zapisywania konfiguracji")}}));
        EXPECT_EQ(result.log, QStringList{QStringLiteral("Zapisano: ") + file});
    }
    // The failed save creates neither the file nor its missing directory.
    EXPECT_FALSE(QFile::exists(path("missing-dir/x.orv")));
}

TEST_F(TextConfigWrite, ResavingUpdatesKeysWhereTheyStandAndKeepsForeignLines)
{
    const QString file = path("keep.orv");
    // The stored file holds a comment line, a lowercase section and key, and a key the writer does
    // not know.
    storeBytes(file, QByteArray("; notatka serwisanta\r\n[config]\r\nobject=1234\r\nMY_NOTE=zostaje\r\n"));
    NewEditor editor;
    ASSERT_TRUE(write(editor, file).ok);
    const QList<QByteArray> lines = fileBytes(file).split('\n');
    ASSERT_GE(lines.size(), 4);
    // Lines keep their CRLF ends, so splitting on '\n' leaves the '\r'. The comment, the lowercase
    // section and the unknown key stay where they stood, and "object" keeps its spelling and
    // position but takes the model's value.
    EXPECT_EQ(lines.at(0), QByteArray("; notatka serwisanta\r"));
    EXPECT_EQ(lines.at(1), QByteArray("[config]\r"));
    EXPECT_EQ(lines.at(2), QByteArray("object=0001\r"));
    EXPECT_EQ(lines.at(3), QByteArray("MY_NOTE=zostaje\r"));
}

}  // namespace
