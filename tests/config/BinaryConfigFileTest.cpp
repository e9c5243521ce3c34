/*
 * Checks the binary configuration format, in which a payload is followed by a zero byte and the
 * 16-bit byte sum of the payload, high byte first. encode and write build such a file from an
 * image and an optional history. read checks the file's size, trailer and sum and returns notices.
 * open applies a read result to the buffer, the editor model and the snapshot. The fixture keeps
 * its files in its own temporary directory and builds a fixed image pattern; parameterised suites
 * cover file sizes and editor families, and a last test covers which names count as binary.
 */
#include "TextConfigTestSupport.h"

#include "config/BinaryConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavdex;
namespace bc = kavdex::binary_config;

namespace {

using Outcome = BinaryConfigReadResult::Outcome;

// Each test gets a fresh temporary directory, removed with the fixture, so files with the same
// name in different tests never meet.
class BinaryConfigFileTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir_.filePath(name); }

    // Writes raw bytes straight to disk without encode, so tests can plant damaged or odd-sized
    // files. Returns the full path for read.
    QString store(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return file.fileName();
    }

    static QByteArray patternImage()
    {
        // Every byte depends on its offset: i*7 changes from one byte to the next and i/256 shifts
        // the pattern every 256 bytes. For example, offset 0 gives 0x00 and offset 256 gives 0x01,
        // so a misplaced or swapped byte changes the image.
        QByteArray image(bc::kImageSize, '\0');
        for (qsizetype i = 0; i < image.size(); ++i)
            image[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
        return image;
    }

    static FileNotice plain(const QString &text) { return {FileNotice::Kind::Plain, text}; }
    static FileNotice info(const QString &text) { return {FileNotice::Kind::Information, text}; }
    static FileNotice error(const QString &text) { return {FileNotice::Kind::Error, text}; }

    // Four uppercase hex digits with leading zeros, the form of the first read notice: 0xEC00
    // gives "EC00" and 0 gives "0000".
    static QString sumText(quint16 sum) { return QStringLiteral("%1").arg(sum, 4, 16, QLatin1Char('0')).toUpper(); }

    QTemporaryDir dir_;
};

TEST_F(BinaryConfigFileTest, WrittenFileIs5123BytesAndReadsBackTheSameImage)
{
    const QByteArray image = patternImage();
    const QString file = path(QStringLiteral("round.bCFG"));
    const BinaryConfigWriteResult written = BinaryConfigFile::write(file, image);
    ASSERT_TRUE(written.ok);
    EXPECT_TRUE(written.notices.isEmpty());
    // kConfigFileSize is the 5123 bytes of the test's name: 5120 image bytes and the 3-byte
    // trailer.
    EXPECT_EQ(QFileInfo(file).size(), bc::kConfigFileSize);

    const BinaryConfigReadResult read = BinaryConfigFile::read(file);
    ASSERT_EQ(read.outcome, Outcome::Loaded);
    EXPECT_EQ(read.imageBytes, image);
    EXPECT_FALSE(read.hasHistory());
    const quint16 sum = BinaryConfigFile::checksum(image);
    EXPECT_EQ(read.sum, sum);
    // A good read yields two notices in this order: the plain sum text, then the success
    // information.
    EXPECT_EQ(read.notices, (FileNotices{plain(sumText(sum)), info(QStringLiteral("Konfiguracja otwarta pomyślnie"))}));
}

TEST_F(BinaryConfigFileTest, TrailerIsZeroThenSumHighThenLowModulo65536)
{
    // 5120 × 255 = 1305600 = 19 × 65536 + 0xEC00
    const QByteArray bytes = BinaryConfigFile::encode(QByteArray(bc::kImageSize, '\xFF'));
    ASSERT_EQ(bytes.size(), bc::kConfigFileSize);
    EXPECT_EQ(bytes.right(3), QByteArray("\x00\xEC\x00", 3));
    EXPECT_EQ(BinaryConfigFile::checksum(QByteArray(bc::kImageSize, '\xFF')), 0xEC00);
}

TEST_F(BinaryConfigFileTest, ShortImageIsPaddedWithZerosAndLongOneCut)
{
    // The image part keeps the two given bytes and is zero-filled up to the full image size.
    EXPECT_EQ(BinaryConfigFile::encode(QByteArray("\x01\x02", 2)).left(bc::kImageSize),
              QByteArray("\x01\x02", 2) + QByteArray(bc::kImageSize - 2, '\0'));
    // An oversized image is cut, so the file still has the standard size.
    EXPECT_EQ(BinaryConfigFile::encode(QByteArray(bc::kImageSize + 100, '\x01')).size(), bc::kConfigFileSize);
}

TEST_F(BinaryConfigFileTest, AnyChangedImageByteFailsTheSumAfterTheSumBox)
{
    const QByteArray good = BinaryConfigFile::encode(patternImage());
    // The first byte, byte 103 (inside the date stamp range that isModified ignores) and the last
    // image byte; the file sum covers each of them.
    for (const qsizetype offset : {qsizetype{0}, qsizetype{103}, qsizetype{5119}}) {
        SCOPED_TRACE(offset);
        QByteArray bad = good;
        // Flipping the lowest bit changes the byte sum by exactly one, so the stored sum can no
        // longer match.
        bad[offset] = static_cast<char>(bad.at(offset) ^ 0x01);
        const BinaryConfigReadResult read = BinaryConfigFile::read(store(QStringLiteral("bad.bCFG"), bad));
        EXPECT_EQ(read.outcome, Outcome::BadSum);
        ASSERT_EQ(read.notices.size(), 2);
        // The notice shows the sum of the damaged image as read, not the sum stored in the
        // trailer.
        EXPECT_EQ(read.notices[0], plain(sumText(BinaryConfigFile::checksum(bad.left(bc::kImageSize)))));
        EXPECT_EQ(read.notices[1], error(QStringLiteral("Niepoprawny plik konfiguracji")));
        // The buffer still receives the file's bytes; the caller leaves the editor alone.
        EXPECT_EQ(read.imageBytes, bad.left(bc::kImageSize));
    }
}

TEST_F(BinaryConfigFileTest, NonZeroFirstTrailerByteFailsEvenWithTheRightSum)
{
    QByteArray bytes = BinaryConfigFile::encode(patternImage());
    // Offset kImageSize is the first trailer byte, which must be zero. The image and its sum are
    // untouched, so only this byte makes the file bad.
    bytes[bc::kImageSize] = '\x01';
    EXPECT_EQ(BinaryConfigFile::read(store(QStringLiteral("t.bCFG"), bytes)).outcome, Outcome::BadSum);
}

TEST_F(BinaryConfigFileTest, AllZeroFilePassesWithSumZero)
{
    // Zero image bytes sum to zero and the trailer is three zeros, so an all-zero file is valid.
    const BinaryConfigReadResult read =
        BinaryConfigFile::read(store(QStringLiteral("zero.bCFG"), QByteArray(bc::kConfigFileSize, '\0')));
    ASSERT_EQ(read.outcome, Outcome::Loaded);
    EXPECT_EQ(read.imageBytes, QByteArray(bc::kImageSize, '\0'));
    EXPECT_EQ(read.notices.first(), plain(QStringLiteral("0000")));
}

TEST_F(BinaryConfigFileTest, CombinedFileGivesImageAndHistoryWithBothSuccessBoxes)
{
    const QByteArray image = patternImage();
    QByteArray history(bc::kHistorySize, '\0');
    // The 251 period keeps the history bytes out of step with the image's 256-byte pattern, so
    // swapped or shifted parts would show.
    for (qsizetype i = 0; i < history.size(); ++i)
        history[i] = static_cast<char>(255 - (i % 251));
    const QByteArray bytes = BinaryConfigFile::encode(image, history);
    ASSERT_EQ(bytes.size(), bc::kCombinedFileSize);

    const BinaryConfigReadResult read = BinaryConfigFile::read(store(QStringLiteral("both.bCFG"), bytes));
    ASSERT_EQ(read.outcome, Outcome::Loaded);
    EXPECT_EQ(read.imageBytes.left(bc::kImageSize), image);
    EXPECT_EQ(read.history, history);
    // In a combined file the sum covers the image and the history together, and a third notice
    // reports the history.
    EXPECT_EQ(read.notices, (FileNotices{plain(sumText(BinaryConfigFile::checksum(image + history))),
                                         info(QStringLiteral("Konfiguracja otwarta pomyślnie")),
                                         info(QStringLiteral("Historia otwarta pomyślnie"))}));
}

// A file with a valid trailer whose payload is N bytes.
QByteArray validFileWithPayload(qsizetype n)
{
    // The payload need not be an image, since read accepts any payload size below the refusal
    // limit.
    QByteArray payload(n, '\x5A');
    const quint16 sum = BinaryConfigFile::checksum(payload);
    return payload + QByteArray(1, '\0') + QByteArray(1, static_cast<char>(sum >> 8))
           + QByteArray(1, static_cast<char>(sum & 0xFF));
}

struct SizeCase {
    qsizetype size;
    Outcome outcome;
};

class BinaryConfigFileSizeTest : public BinaryConfigFileTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BinaryConfigFileSizeTest, SizeDecidesWhetherTheFileIsRead)
{
    const SizeCase c = GetParam();
    // Sizes of 3 or more get a valid trailer, so any refusal comes from the size alone. Smaller
    // sizes cannot hold a trailer and are plain zeros.
    const QByteArray bytes = c.size >= 3 ? validFileWithPayload(c.size - 3) : QByteArray(c.size, '\0');
    const QString file = store(QStringLiteral("size.bCFG"), bytes);
    const BinaryConfigReadResult read = BinaryConfigFile::read(file);
    EXPECT_EQ(read.outcome, c.outcome);
    switch (c.outcome) {
    case Outcome::Refused:
        EXPECT_EQ(read.notices, FileNotices{error(QStringLiteral("Niepoprawny plik"))});
        EXPECT_TRUE(read.imageBytes.isEmpty());
        break;
    case Outcome::ReadError:
        // The read error names the absolute path with native separators and ends with "!".
        EXPECT_EQ(read.notices, FileNotices{error(QStringLiteral("Błąd otwarcia pliku ")
                                                  + QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())
                                                  + QStringLiteral("!"))});
        break;
    default:
        // A loaded file yields its payload, which is the size minus the 3-byte trailer: 19999
        // gives 19996 bytes and 3 gives none.
        EXPECT_EQ(read.imageBytes.size(), c.size - 3);
        EXPECT_FALSE(read.hasHistory());
    }
}

// The cases bracket the limits: 20000 is refused while 19999 loads, and 3 is the smallest size
// that loads, while 2 and 0 are read errors.
INSTANTIATE_TEST_SUITE_P(Sizes, BinaryConfigFileSizeTest,
                         ::testing::Values(SizeCase{20000, Outcome::Refused}, SizeCase{250000, Outcome::Refused},
                                           SizeCase{19999, Outcome::Loaded}, SizeCase{100, Outcome::Loaded},
                                           SizeCase{3, Outcome::Loaded}, SizeCase{2, Outcome::ReadError},
                                           SizeCase{0, Outcome::ReadError}),
                         [](const auto &info) { return "Bytes" + std::to_string(info.param.size); });

TEST_F(BinaryConfigFileTest, MissingFileIsAReadError)
{
    // A file that does not exist is reported in the same way as one too short to hold a trailer.
    const BinaryConfigReadResult read = BinaryConfigFile::read(path(QStringLiteral("none.bCFG")));
    EXPECT_EQ(read.outcome, Outcome::ReadError);
    EXPECT_TRUE(read.notices.first().text.startsWith(QStringLiteral("Błąd otwarcia pliku ")));
}

TEST_F(BinaryConfigFileTest, WriteFailureIsReportedWithTheFullPath)
{
    const QString file = path(QStringLiteral("missing-dir/x.bCFG"));
    const BinaryConfigWriteResult written = BinaryConfigFile::write(file, patternImage());
    EXPECT_FALSE(written.ok);
    // The write error carries the absolute native path but, unlike the read error, no "!" at the
    // end.
    EXPECT_EQ(written.notices, FileNotices{error(QStringLiteral("Błąd zapisu pliku ")
                                                 + QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()))});
}

TEST_F(BinaryConfigFileTest, RewriteReplacesTheWholeOldFile)
{
    // The old file is larger than the new one and filled with 0x11. The file read back must equal
    // the new encoding exactly, so no tail of the old content may remain.
    const QString file = store(QStringLiteral("old.bCFG"), QByteArray(bc::kCombinedFileSize, '\x11'));
    ASSERT_TRUE(BinaryConfigFile::write(file, patternImage()).ok);
    QFile back(file);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), BinaryConfigFile::encode(patternImage()));
}

// ---------------------------------------------------------------------------
// The open action's binary branch on the editor, the buffer and the snapshot.

class BinaryConfigOpen : public BinaryConfigFileTest {
protected:
    // saved is a second editor whose built image, with a PIN and an object name in Polish letters,
    // is what the files contain; editor is the one that open must fill.
    BinaryConfigOpen()
    {
        saved.model.setText(saved.id("fPIN"), QStringLiteral("4321"));
        saved.model.setText(saved.id("fOBJECT_NAME"), kavdex::filetest::s("Kościół"));
        savedImage = saved.image();
        // Something else in the buffer beyond the image, as after a history read.
        image.setBytes(bc::kImageSize, QByteArray(100, '\x77'));
        // The snapshot is taken before any open, so tests can tell whether open replaced it.
        snapshot.take(image);
    }

    kavdex::filetest::NewEditor saved;
    QByteArray savedImage;
    kavdex::filetest::NewEditor editor;
    ConfigImage image;
    ConfigSnapshot snapshot;
};

TEST_F(BinaryConfigOpen, MatchingSumShowsTheImageAndTakesTheSnapshot)
{
    const QString file = store(QStringLiteral("ok.bCFG"), BinaryConfigFile::encode(savedImage));
    // loaded() reports the Loaded outcome, after which the editor, the buffer and the snapshot all
    // show the file's image.
    ASSERT_TRUE(BinaryConfigFile::open(file, image, editor.model, snapshot).loaded());
    EXPECT_EQ(editor.text("fPIN"), QStringLiteral("4321"));
    EXPECT_EQ(editor.text("fOBJECT_NAME"), kavdex::filetest::s("Kościół"));
    EXPECT_EQ(image.configBytes(), savedImage);
    EXPECT_EQ(snapshot.bytes(), savedImage);
    EXPECT_EQ(image.byte(bc::kImageSize), 0x77);  // beyond the file's bytes the buffer keeps what it held
}

TEST_F(BinaryConfigOpen, CombinedFileLeavesTheHistoryAtTheStartOfTheBuffer)
{
    const QByteArray history(bc::kHistorySize, '\x42');
    const QString file = store(QStringLiteral("both.bCFG"), BinaryConfigFile::encode(savedImage, history));
    ASSERT_TRUE(BinaryConfigFile::open(file, image, editor.model, snapshot).hasHistory());
    EXPECT_EQ(editor.text("fPIN"), QStringLiteral("4321"));
    EXPECT_EQ(snapshot.bytes(), savedImage);
    // The history is found both at the start of the buffer and right after the image, while the
    // editor and the snapshot still get the image.
    EXPECT_EQ(QByteArray(image.data(), bc::kHistorySize), history);
    EXPECT_EQ(QByteArray(image.data() + bc::kImageSize, bc::kHistorySize), history);
}

TEST_F(BinaryConfigOpen, FailedSumFillsTheBufferButLeavesEditorAndSnapshot)
{
    QByteArray bytes = BinaryConfigFile::encode(savedImage);
    // Changing a byte inside the image breaks the sum.
    bytes[40] = static_cast<char>(bytes.at(40) + 1);
    const QByteArray snapshotBefore = snapshot.bytes();
    const QString file = store(QStringLiteral("bad.bCFG"), bytes);
    EXPECT_EQ(BinaryConfigFile::open(file, image, editor.model, snapshot).outcome, Outcome::BadSum);
    // 7351 is the default PIN, so the editor still shows the defaults it had, not the file's 4321.
    EXPECT_EQ(editor.text("fPIN"), QStringLiteral("7351"));
    EXPECT_EQ(snapshot.bytes(), snapshotBefore);
    EXPECT_EQ(image.configBytes(), bytes.left(bc::kImageSize));
}

TEST_F(BinaryConfigOpen, RefusedFileLeavesTheBufferAlone)
{
    const QByteArray before = image.configBytes();
    // A file of kRefusedSize bytes is refused by its size before anything reaches the buffer.
    const QString file = store(QStringLiteral("big.bCFG"), QByteArray(bc::kRefusedSize, '\x01'));
    EXPECT_EQ(BinaryConfigFile::open(file, image, editor.model, snapshot).outcome, Outcome::Refused);
    EXPECT_EQ(image.configBytes(), before);
}

class BinaryConfigEditorRoundTrip : public BinaryConfigFileTest, public ::testing::WithParamInterface<EditorFamily> {};

TEST_P(BinaryConfigEditorRoundTrip, WrittenFileReadsBackWithTheSameEditorContents)
{
    kavdex::filetest::NewEditor original(GetParam());
    // Every editable field is changed from its default, so the round trip covers all of them for
    // each of the four families.
    kavdex::filetest::editEverything(original.model);
    const QByteArray built = original.image();
    const QString file = path(QStringLiteral("trip.bCFG"));
    ASSERT_TRUE(BinaryConfigFile::write(file, built).ok);
    EXPECT_EQ(QFileInfo(file).size(), bc::kConfigFileSize);

    kavdex::filetest::NewEditor reopened(GetParam());
    ConfigImage buffer;
    ConfigSnapshot snapshot;
    ASSERT_TRUE(BinaryConfigFile::open(file, buffer, reopened.model, snapshot).loaded());
    // The image rebuilt from the reopened editor must equal the one written, so every field the
    // build writes must also be read back.
    kavdex::filetest::expectSameImage(reopened.image(), built);
}

INSTANTIATE_TEST_SUITE_P(Families, BinaryConfigEditorRoundTrip,
                         ::testing::Values(EditorFamily::Varno, EditorFamily::Fendrik, EditorFamily::Darso,
                                           EditorFamily::Telmo),
                         [](const auto &info) { return "Family" + std::to_string(static_cast<int>(info.param)); });

struct NameCase {
    const char *name;
    bool opensAsBinary;
    bool savesAsBinary;
};

TEST(BinaryConfigName, OpenLooksAnywhereSaveOnlyAtTheExtension)
{
    // opensAsBinary looks for "bcfg" anywhere in the name, ignoring case, while savesAsBinary
    // needs it as the whole extension. So "obiekt.bcfgx" and "bcfg" open as binary but are not
    // saved as binary, and "obiekt." matches neither.
    const NameCase cases[] = {
        {"obiekt.bCFG", true, true},     {"OBIEKT.BCFG", true, true},
        {"kopia-bcfg.orv", true, false}, {"obiekt.bcfg.orv", true, false},
        {"obiekt.orv", false, false},    {"obiekt.bcfgx", true, false},
        {"bcfg", true, false},           {"obiekt.", false, false},
    };
    for (const NameCase &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(BinaryConfigFile::opensAsBinary(name), c.opensAsBinary) << c.name;
        EXPECT_EQ(BinaryConfigFile::savesAsBinary(name), c.savesAsBinary) << c.name;
    }
}

}  // namespace
