#include "base/AtomicSave.h"
#include "support/SaveKinds.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}

using namespace kavdex;
using namespace kavdex::savetest;

namespace {

constexpr int kKills = 50;
constexpr std::uint32_t kSeed = 20261213;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

bool holdsTemporaryOf(const QString &directory, const QString &target)
{
    const QStringList names = filesIn(directory);
    return std::any_of(names.begin(), names.end(),
                       [&](const QString &name) { return AtomicSaveFile::isTemporaryOf(name, target); });
}

// Where two files first differ, for a message that a megabyte of bytes would drown.
std::string firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
        ++at;
    return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size())
           + ", first difference at byte " + std::to_string(at);
}

struct FileState {
    qint64 size = -1;
    QDateTime modified;

    explicit FileState(const QString &path)
    {
        const QFileInfo info(path);
        if (info.exists()) {
            size = info.size();
            modified = info.lastModified();
        }
    }
    bool operator==(const FileState &) const = default;
};

// Polls until a save has begun to write: its temporary file is there, or the file itself has
// changed (as it would under a save that writes in place), so that a kill can aim at the write.
bool waitForAWrite(const QString &path, const FileState &before)
{
    const QFileInfo target(path);
    QElapsedTimer waited;
    waited.start();
    while (!holdsTemporaryOf(target.path(), target.fileName()) && FileState(path) == before) {
        if (waited.hasExpired(10000))
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

bool waitForReady(QProcess &writer)
{
    while (!writer.canReadLine()) {
        if (!writer.waitForReadyRead(10000))
            return false;
    }
    return writer.readLine().trimmed() == "ready";
}

class SaveKill : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        kind = makeSaveKind(GetParam());
        ASSERT_TRUE(kind);
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(kind->fileName());
        ASSERT_EQ(kind->prepare(dir.path()), QString());
    }

    // The bytes of a save of that generation on top of the prepared file, made in a fresh directory.
    const QByteArray &generationFile(int generation)
    {
        auto known = generations.constFind(generation);
        if (known == generations.constEnd()) {
            QTemporaryDir scratch;
            EXPECT_EQ(kind->prepare(scratch.path()), QString());
            if (generation != 0) {
                EXPECT_EQ(kind->save(scratch.path(), generation), QString());
            }
            known = generations.insert(generation, fileBytes(QDir(scratch.path()).filePath(kind->fileName())));
        }
        return *known;
    }

    // How long one save of this kind takes here, so that the kills spread over the first saves.
    std::chrono::microseconds saveDuration()
    {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(kind->save(dir.path(), 0), QString());
        return std::chrono::microseconds(std::max<qint64>(timer.nsecsElapsed() / 1000, 500));
    }

    std::unique_ptr<SaveKind> kind;
    QTemporaryDir dir;
    QString path;
    QHash<int, QByteArray> generations;
};

// The writer saves generation after generation until it is killed: every other time at a random
// moment of its first few saves, else within a millisecond after a save has begun to write.
// Whatever the moment, the file is the prepared one or one whole generation, and the next save
// leaves nothing else beside it.
TEST_P(SaveKill, TheFileIsTheOldOrAWholeNewOneAndTheNextSaveClearsTheLeftovers)
{
    std::mt19937 random(kSeed + static_cast<std::uint32_t>(qHash(GetParam())));
    std::uniform_int_distribution<std::int64_t> anyMoment(0, 3 * saveDuration().count() / 2);
    std::uniform_int_distribution<std::int64_t> duringAWrite(0, 1000);
    int killedInsideASave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const FileState before(path);
        QProcess writer;
        writer.start(QStringLiteral(KAVDEX_SAVE_WRITER), {GetParam(), dir.path()});
        ASSERT_TRUE(writer.waitForStarted(10000)) << writer.errorString().toStdString();
        ASSERT_TRUE(waitForReady(writer)) << writer.readAllStandardError().toStdString();
        const bool aimAtAWrite = kill % 2 == 1;
        if (aimAtAWrite) {
            ASSERT_TRUE(waitForAWrite(path, before)) << "kill " << kill << ": no save began";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(aimAtAWrite ? duringAWrite(random) : anyMoment(random)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(10000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit)
            << "the writer ended before the kill: " << writer.readAllStandardError().toStdString();

        if (holdsTemporaryOf(dir.path(), kind->fileName()))
            ++killedInsideASave;
        const QByteArray bytes = fileBytes(path);
        ASSERT_FALSE(bytes.isEmpty()) << "kill " << kill << ": the file is missing or empty";
        const std::optional<int> generation = kind->generationOf(path);
        ASSERT_TRUE(generation) << "kill " << kill << ": the reader finds no generation";
        const QByteArray &expected = generationFile(*generation);
        ASSERT_TRUE(bytes == expected) << "kill " << kill << ", generation " << *generation << ": "
                                       << firstDifference(bytes, expected);

        ASSERT_EQ(kind->save(dir.path(), 0), QString());
        ASSERT_EQ(filesIn(dir.path()), QStringList{kind->fileName()}) << "kill " << kill;
    }
    RecordProperty("kills_inside_a_save", killedInsideASave);
    // Otherwise every kill fell between saves and the test proved nothing about a torn save.
    EXPECT_GT(killedInsideASave, 0);
}

INSTANTIATE_TEST_SUITE_P(EverySaveKind, SaveKill, ::testing::ValuesIn(saveKindNames()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

}  // namespace
