/*
 * Checks ConfigDocument: choosing binary or text format from the file name, the difference list
 * against a temporary copy, splitting a path into name and directory, and that an open which fails
 * leaves the document as it was.
 */
#include "app/ConfigDocument.h"

#include "config/EditorModel.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavdex;

TEST(ConfigDocumentTest, OpenLooksForBcfgAnywhereSaveOnlyAtTheExtension)
{
    // Opening treats "bcfg" anywhere in the name, in any letter case, as binary. Saving does so
    // only for a ".bcfg" ending, so "kopia_bcfg.orv" opens as binary but saves as text.
    const struct {
        const char *name;
        bool opensBinary;
        bool savesBinary;
    } cases[] = {
        {"obiekt.orv", false, false},    {"obiekt.bCFG", true, true}, {"OBIEKT.BCFG", true, true},
        {"kopia_bcfg.orv", true, false}, {"bcfg", true, false},       {"obiekt.bcfg.orv", true, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(opensAsBinary(QLatin1String(c.name)), c.opensBinary) << c.name;
        EXPECT_EQ(savesAsBinary(QLatin1String(c.name)), c.savesBinary) << c.name;
    }
}

TEST(ConfigDocumentTest, DifferenceListNamesOffsetPlusOneAndBothValues)
{
    EditorModel model;
    ConfigDocument document(model, QStringLiteral("/"));
    document.buildImage();
    // The temporary copy is the baseline. Bytes set after it are what differences() reports.
    document.takeTempCopy();
    // No entry is expected for offset 150, so the comparison starts after it.
    document.image().setByte(150, 7);  // before the compared range
    document.image().setByte(199, 'A');
    document.image().setByte(5119, 0xB3);
    // Each entry is offset plus one, '@', the new byte value and its character, "<>", then the
    // copy's value and its character. Here 199 becomes 200, 'A' is 65, and the copy's 0 shows as
    // "0 " followed by a NUL character.
    const QStringList expected{
        QStringLiteral("200@65 A <> 0 ") + QChar(u'\0'),
        QStringLiteral("5120@179 ł <> 0 ") + QChar(u'\0'),
    };
    EXPECT_EQ(document.differences(), expected);
}

TEST(ConfigDocumentTest, ThePathGivesNameAndDirectoryAndANewConfigurationIsUnmodified)
{
    EditorModel model;
    ConfigDocument document(model, QStringLiteral("/"));
    // configDir is expected in native separators and with a trailing separator.
    const QString dir = QDir::toNativeSeparators(QDir::tempPath()) + QDir::separator();
    document.setConfigPath(QDir::tempPath() + QStringLiteral("/hala.orv"));
    EXPECT_EQ(document.configName(), QStringLiteral("hala.orv"));
    EXPECT_EQ(document.configDir(), dir);
    // A new configuration takes the name "new.orv" and starts out unmodified.
    document.newConfiguration();
    EXPECT_EQ(document.configName(), QStringLiteral("new.orv"));
    EXPECT_FALSE(document.checkModified());
}

TEST(ConfigDocumentTest, AMissingFileChangesNothing)
{
    EditorModel model;
    ConfigDocument document(model, QStringLiteral("/"));
    document.newConfiguration();
    QTemporaryDir dir;
    // Both a text name and a binary name are tried. Each must fail with at least one notice and
    // keep the name "new.orv", the directory "/" passed to the constructor, and the unmodified
    // state.
    for (const char *name : {"brak.orv", "brak.bCFG"}) {
        const FileActionResult result = document.open(dir.filePath(QLatin1String(name)));
        EXPECT_FALSE(result.ok) << name;
        EXPECT_FALSE(result.notices.isEmpty()) << name;
        EXPECT_EQ(document.configName(), QStringLiteral("new.orv"));
        EXPECT_EQ(document.configDir(), QStringLiteral("/"));
        EXPECT_FALSE(document.checkModified());
    }
}
