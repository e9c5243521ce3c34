/*
 * Checks saveFileAtomically and AtomicSaveFile inside a fresh temporary directory per test. Each
 * test plants files with put, runs a save, then compares the target's bytes through bytesOf and
 * the whole directory listing through files(), so any temporary left behind shows up as an extra
 * name. temporaryName builds the "<target>.<pid>-<number>.kavdex-tmp" names that the leftover
 * tests plant. Parameterised cases cover new, shorter, longer and empty content; the other tests
 * cover dead and live temporaries, concurrent and cancelled streams, failing targets, read-only
 * files and symbolic links.
 */
#include "base/AtomicSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

class AtomicSave : public ::testing::Test {
protected:
    // Every path of a test lies in dir, so an invalid directory stops the test before any file is
    // written.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString &name) const { return dir.filePath(name); }
    QStringList files() const
    {
        // Hidden and System entries are listed too, so a temporary with such flags still counts,
        // and the sort by name lets listings be compared as plain QStringList values.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    static QByteArray bytesOf(const QString &file)
    {
        QFile in(file);
        // The marker keeps a missing file from matching an empty expectation: EmptyContent expects
        // empty bytes, and a missing target would give "<unreadable>" instead.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
    }
    static void put(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
    static QString temporaryName(const QString &target, qint64 pid, int number = 1)
    {
        // For example, temporaryName("phones.PHBINI", 999999999) gives
        // "phones.PHBINI.999999999-1.kavdex-tmp".
        return QStringLiteral("%1.%2-%3.kavdex-tmp").arg(target).arg(pid).arg(number);
    }

    QTemporaryDir dir;
};

// One content case; name becomes the suffix of the instantiated test's name.
struct SaveCase {
    const char *name;
    QByteArray before;  // empty: no file yet
    QByteArray after;
};

class AtomicSaveContent : public AtomicSave, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(AtomicSaveContent, TheFileHoldsExactlyTheNewBytesAndNothingStaysBeside)
{
    const QString file = path(QStringLiteral("config.orv"));
    // An empty before creates no file, so NewFile saves into an absent target, while EmptyContent
    // still starts from a file holding "old".
    if (!GetParam().before.isEmpty())
        put(file, GetParam().before);
    const SaveResult saved = saveFileAtomically(file, GetParam().after);
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(bytesOf(file), GetParam().after);
    // The listing must be the target alone, so a temporary left by a successful save fails here.
    EXPECT_EQ(files(), QStringList{QStringLiteral("config.orv")});
}

// A short write over 100000 bytes checks that no tail of the old file survives; the lambda names
// each instance after its case.
INSTANTIATE_TEST_SUITE_P(Saves, AtomicSaveContent,
                         ::testing::Values(SaveCase{"NewFile", {}, QByteArray("[CONFIG]\r\nOBJECT=1\r\n")},
                                           SaveCase{"ShorterOverLonger", QByteArray(100000, 'x'), QByteArray("short")},
                                           SaveCase{"LongerOverShorter", QByteArray("short"),
                                                    QByteArray(300000, '\xE5')},
                                           SaveCase{"EmptyContent", QByteArray("old"), QByteArray()}),
                         [](const ::testing::TestParamInfo<SaveCase> &info) { return std::string(info.param.name); });

// A save killed before its rename leaves its temporary file; the next save of that target removes
// it, but not what a live save or another file of the directory holds.
TEST_F(AtomicSave, TheNextSaveRemovesOnlyTheLeftoversOfDeadSavesOfItsTarget)
{
    const QString target = QStringLiteral("phones.PHBINI");
    // Far above any process id a system hands out.
    const qint64 deadProcess = 999999999;
    // Both are named exactly as a save would name them, one for a process id no system uses and
    // one for this process with a number none of its saves took, so both count as leftovers.
    const QStringList leftovers{temporaryName(target, deadProcess),
                                // This process's id, but no save of this process made it.
                                temporaryName(target, QCoreApplication::applicationPid(), 999999)};
    // Each differs from the pattern in one way: an extra suffix, a non-numeric id, a missing
    // number, a dash before the id, another target, or a prefix of the target. Each must survive.
    const QStringList others{
        QStringLiteral("phones.PHBINI.backup"),
        QStringLiteral("phones.PHBINI.12-3.kavdex-tmp.txt"),
        QStringLiteral("phones.PHBINI.x-3.kavdex-tmp"),
        QStringLiteral("phones.PHBINI.12-.kavdex-tmp"),
        QStringLiteral("phones.PHBINI-12-3.kavdex-tmp"),
        temporaryName(QStringLiteral("other.PHBINI"), deadProcess),
        temporaryName(QStringLiteral("phones"), deadProcess),
    };
    for (const QString &name : leftovers + others)
        put(path(name), "left");

    ASSERT_TRUE(saveFileAtomically(path(target), "new").ok());

    // The expected listing is the untouched others plus the target, sorted to match the order of
    // files().
    QStringList expected = others;
    expected.append(target);
    expected.sort();
    EXPECT_EQ(files(), expected);
}

#ifdef Q_OS_UNIX
TEST_F(AtomicSave, TheTemporaryFileOfARunningProcessStays)
{
    const QString target = QStringLiteral("Dump.txt");
    // Process 1 lives as long as the system does, so this temporary belongs to a running process
    // and must be kept.
    const QString running = temporaryName(target, 1);  // init runs as long as the system does
    put(path(running), "in progress");
    ASSERT_TRUE(saveFileAtomically(path(target), "new").ok());
    EXPECT_TRUE(QFileInfo::exists(path(running)));
}
#endif

TEST_F(AtomicSave, ASaveInProgressInThisProcessIsNotTakenForALeftover)
{
    const QString file = path(QStringLiteral("capture.raw"));
    // The open stream holds a temporary of this very process while another save runs; that save
    // must leave it, and the later commit replaces the file, so the last commit wins.
    AtomicSaveFile streaming(file);
    ASSERT_TRUE(streaming.open());
    ASSERT_TRUE(streaming.write("first part, "));

    ASSERT_TRUE(saveFileAtomically(file, "saved meanwhile").ok());
    EXPECT_EQ(bytesOf(file), "saved meanwhile");

    ASSERT_TRUE(streaming.write("second part"));
    ASSERT_TRUE(streaming.commit()) << streaming.errorString().toStdString();
    EXPECT_EQ(bytesOf(file), "first part, second part");
    EXPECT_EQ(files(), QStringList{QStringLiteral("capture.raw")});
}

TEST_F(AtomicSave, AnUncommittedSaveLeavesTheOldFileAndNoTemporary)
{
    const QString file = path(QStringLiteral("capture.raw"));
    put(file, "old");
    {
        AtomicSaveFile streaming(file);
        ASSERT_TRUE(streaming.open());
        ASSERT_TRUE(streaming.write(QByteArray(50000, 'n')));
    }
    EXPECT_EQ(bytesOf(file), "old");
    EXPECT_EQ(files(), QStringList{QStringLiteral("capture.raw")});

    AtomicSaveFile cancelled(file);
    ASSERT_TRUE(cancelled.open());
    ASSERT_TRUE(cancelled.write("new"));
    // After cancel, commit returns false and writes nothing.
    cancelled.cancel();
    EXPECT_FALSE(cancelled.commit());
    EXPECT_EQ(bytesOf(file), "old");
    EXPECT_EQ(files(), QStringList{QStringLiteral("capture.raw")});
}

TEST_F(AtomicSave, AFailedSaveSaysWhyAndLeavesTheDirectoryAsItWas)
{
    // A directory under the target's name cannot be replaced by a file, and the second target's
    // parent does not exist; both saves must fail with a message and touch neither the directory
    // nor kept.txt.
    const QString folder = path(QStringLiteral("history.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    put(path(QStringLiteral("kept.txt")), "kept");

    for (const QString &target : {folder, path(QStringLiteral("no/such/dir/history.txt"))}) {
        const SaveResult saved = saveFileAtomically(target, "new");
        EXPECT_FALSE(saved.ok()) << target.toStdString();
        EXPECT_FALSE(saved.error.isEmpty()) << target.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(files(), QStringList{QStringLiteral("kept.txt")});
    EXPECT_EQ(bytesOf(path(QStringLiteral("kept.txt"))), "kept");
}

TEST_F(AtomicSave, AReadOnlyFileIsRefusedAndStaysAsItWas)
{
    const QString file = path(QStringLiteral("KAVDEX2.INI"));
    put(file, "[SETTINGS]\r\n");
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // A user that can write even a read-only file would make the refusal impossible to observe.
    if (QFileInfo(file).isWritable())
        GTEST_SKIP() << "this user may write any file";
    const SaveResult saved = saveFileAtomically(file, "new");
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(bytesOf(file), "[SETTINGS]\r\n");
    EXPECT_EQ(files(), QStringList{QStringLiteral("KAVDEX2.INI")});
}

#ifdef Q_OS_UNIX
TEST_F(AtomicSave, ASavedFileKeepsItsPermissionsAndALinkStaysALink)
{
    const QString file = path(QStringLiteral("config.bCFG"));
    put(file, "old");
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(file, ownerOnly));
    const QString link = path(QStringLiteral("latest.bCFG"));
    ASSERT_TRUE(QFile::link(file, link));

    // Saving through the link must write into the file it points to, keep the link a link, and
    // keep the owner-only permissions, which the mask below compares without other bits.
    ASSERT_TRUE(saveFileAtomically(link, "new").ok());

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(file), "new");
    EXPECT_EQ(QFileInfo(file).permissions()
                  & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                     | QFile::WriteOther),
              ownerOnly);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("config.bCFG"), QStringLiteral("latest.bCFG")}));
}
#endif

}  // namespace
