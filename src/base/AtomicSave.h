#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace kavdex {

// Every file the program saves is replaced in one step: a reader, or the program after a crash
// or a kill at any moment, finds the old file or the whole new one, never a torn or empty file.
//
// The new content goes into a temporary file beside the target, named
// "<target name>.<process id>-<number>.kavdex-tmp", is flushed to disk and then renamed over
// the target. A save killed before the rename leaves its temporary file behind; the next save
// of the same target removes it, unless the process that made it is still running.
class AtomicSaveFile {
public:
    explicit AtomicSaveFile(const QString &path);
    // Removes the temporary file of a save that was not committed; the target stays as it was.
    ~AtomicSaveFile();
    AtomicSaveFile(const AtomicSaveFile &) = delete;
    AtomicSaveFile &operator=(const AtomicSaveFile &) = delete;

    // Removes stale temporary files of the target and creates a new one. An existing target
    // that is read-only or a directory is refused.
    [[nodiscard]] bool open();
    // A failed write makes the later commit fail.
    bool write(QByteArrayView bytes);
    // Flushes, syncs and renames the temporary file over the target.
    [[nodiscard]] bool commit();
    // Drops what was written; the target stays as it was.
    void cancel();

    // The target (for a symbolic link, the file it leads to).
    [[nodiscard]] QString fileName() const { return target_; }
    // Why open, write or commit failed.
    [[nodiscard]] QString errorString() const { return error_; }

    // The suffix that marks the temporary files of a save.
    static constexpr const char *kTemporarySuffix = ".kavdex-tmp";
    // Whether `fileName` (a name without directory) is a temporary file of a save of `targetName`,
    // and the process that made it.
    [[nodiscard]] static bool isTemporaryOf(const QString &fileName, const QString &targetName, qint64 *pid = nullptr);

private:
    void fail(const QString &reason);
    void removeStaleTemporaries() const;

    QString target_;
    QFile temporary_;
    QString error_;
    bool registered_ = false;
};

struct SaveResult {
    QString error;  // empty when the file was saved

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// Replaces the file at `path` with `bytes` in one step (see AtomicSaveFile). On failure the old
// file stays whole, no temporary file stays behind, and `error` says why (without the path, which
// the caller's message names as it sees fit).
[[nodiscard]] SaveResult saveFileAtomically(const QString &path, QByteArrayView bytes);

}  // namespace kavdex
