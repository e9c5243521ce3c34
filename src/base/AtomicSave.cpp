#include "base/AtomicSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>
#endif

namespace kavdex {

namespace {

// The platform's part: making written bytes durable and asking whether a process still runs.
#if defined(Q_OS_UNIX)
// A file system that cannot sync (some network and special ones) does not stop the save; one
// that fails to write the bytes out does.
bool syncFile(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// The rename is durable only once the directory that holds the new entry is synced too.
void syncDirectory(const QString &directory)
{
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool processIsRunning(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

constexpr Qt::CaseSensitivity kNameCase = Qt::CaseSensitive;
#elif defined(Q_OS_WIN)
// QFile gives no descriptor for a file it opened by its native handle: the save then goes without.
bool syncFile(int fd)
{
    return fd < 0 || FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != 0;
}

// Windows makes the rename durable with the file system's own journal.
void syncDirectory(const QString &) {}

bool processIsRunning(qint64 pid)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

constexpr Qt::CaseSensitivity kNameCase = Qt::CaseInsensitive;
#else
bool syncFile(int)
{
    return true;
}

void syncDirectory(const QString &) {}

// Without a way to ask, every other process's temporary file is taken for a live one.
bool processIsRunning(qint64)
{
    return true;
}

constexpr Qt::CaseSensitivity kNameCase = Qt::CaseSensitive;
#endif

// The temporary files of this process's saves in progress: a temporary file that names this
// process and is not among them was left by an earlier process that had the same id.
class LiveTemporaries {
public:
    void add(const QString &path)
    {
        const std::lock_guard lock(mutex_);
        paths_.insert(path);
    }
    void remove(const QString &path)
    {
        const std::lock_guard lock(mutex_);
        paths_.remove(path);
    }
    bool contains(const QString &path) const
    {
        const std::lock_guard lock(mutex_);
        return paths_.contains(path);
    }

private:
    mutable std::mutex mutex_;
    QSet<QString> paths_;
};

LiveTemporaries &liveTemporaries()
{
    static LiveTemporaries live;
    return live;
}

std::atomic<quint64> temporaryCounter{0};

// A symbolic link stays a link: the file it leads to is the one replaced.
QString resolvedTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

bool isNumber(QStringView text)
{
    return !text.isEmpty() && text.size() <= 18
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString nextTemporaryPath(const QString &target)
{
    return QStringLiteral("%1.%2-%3%4")
        .arg(target)
        .arg(QCoreApplication::applicationPid())
        .arg(++temporaryCounter)
        .arg(QLatin1String(AtomicSaveFile::kTemporarySuffix));
}

}  // namespace

AtomicSaveFile::AtomicSaveFile(const QString &path) : target_(resolvedTarget(path)) {}

AtomicSaveFile::~AtomicSaveFile()
{
    cancel();
}

bool AtomicSaveFile::isTemporaryOf(const QString &fileName, const QString &targetName, qint64 *pid)
{
    const QLatin1String suffix(kTemporarySuffix);
    if (fileName.size() <= targetName.size() + 1 + suffix.size() || !fileName.startsWith(targetName, kNameCase)
        || fileName.at(targetName.size()) != QLatin1Char('.') || !fileName.endsWith(suffix, Qt::CaseInsensitive))
        return false;
    const QStringView middle = QStringView(fileName).sliced(targetName.size() + 1).chopped(suffix.size());
    const qsizetype dash = middle.indexOf(QLatin1Char('-'));
    if (dash <= 0 || !isNumber(middle.first(dash)) || !isNumber(middle.sliced(dash + 1)))
        return false;
    if (pid)
        *pid = middle.first(dash).toLongLong();
    return true;
}

void AtomicSaveFile::removeStaleTemporaries() const
{
    const QFileInfo target(target_);
    const QString targetName = target.fileName();
    const qint64 self = QCoreApplication::applicationPid();
    QDirIterator entries(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        qint64 owner = 0;
        if (!isTemporaryOf(entry.fileName(), targetName, &owner))
            continue;
        const bool live =
            owner == self ? liveTemporaries().contains(entry.absoluteFilePath()) : processIsRunning(owner);
        if (!live)
            QFile::remove(entry.absoluteFilePath());
    }
}

bool AtomicSaveFile::open()
{
    cancel();
    error_.clear();
    const QFileInfo existing(target_);
    if (existing.isDir()) {
        fail(QStringLiteral("To jest katalog"));
        return false;
    }
    if (existing.exists() && !existing.isWritable()) {
        fail(QStringLiteral("Plik jest tylko do odczytu"));
        return false;
    }
    removeStaleTemporaries();
    // A leftover that could not be removed only costs a name: the next number is tried.
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary_.setFileName(nextTemporaryPath(target_));
        liveTemporaries().add(QFileInfo(temporary_.fileName()).absoluteFilePath());
        registered_ = true;
        if (temporary_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (existing.exists())
                temporary_.setPermissions(existing.permissions());
            return true;
        }
        liveTemporaries().remove(QFileInfo(temporary_.fileName()).absoluteFilePath());
        registered_ = false;
        if (temporary_.error() != QFileDevice::OpenError || !QFileInfo::exists(temporary_.fileName()))
            break;
    }
    fail(temporary_.errorString());
    return false;
}

bool AtomicSaveFile::write(QByteArrayView bytes)
{
    if (!error_.isEmpty())
        return false;
    if (!temporary_.isOpen()) {
        fail(QStringLiteral("Plik nie jest otwarty"));
        return false;
    }
    if (temporary_.write(bytes.data(), bytes.size()) != bytes.size()) {
        fail(temporary_.errorString());
        return false;
    }
    return true;
}

bool AtomicSaveFile::commit()
{
    if (!temporary_.isOpen() && error_.isEmpty())
        fail(QStringLiteral("Plik nie jest otwarty"));
    if (!error_.isEmpty()) {
        cancel();
        return false;
    }
    if (!temporary_.flush() || !syncFile(temporary_.handle())) {
        const QString reason =
            temporary_.error() != QFileDevice::NoError ? temporary_.errorString() : qt_error_string();
        fail(reason);
        cancel();
        return false;
    }
    temporary_.close();
    std::error_code failure;
    std::filesystem::rename(QFileInfo(temporary_.fileName()).filesystemFilePath(),
                            QFileInfo(target_).filesystemFilePath(), failure);
    if (failure) {
        fail(QString::fromLocal8Bit(failure.message()));
        cancel();
        return false;
    }
    liveTemporaries().remove(QFileInfo(temporary_.fileName()).absoluteFilePath());
    registered_ = false;
    syncDirectory(QFileInfo(target_).absolutePath());
    return true;
}

void AtomicSaveFile::cancel()
{
    if (!registered_)
        return;
    temporary_.close();
    temporary_.remove();
    liveTemporaries().remove(QFileInfo(temporary_.fileName()).absoluteFilePath());
    registered_ = false;
}

void AtomicSaveFile::fail(const QString &reason)
{
    if (error_.isEmpty())
        error_ = reason.isEmpty() ? QStringLiteral("Nieznany błąd zapisu") : reason;
}

SaveResult saveFileAtomically(const QString &path, QByteArrayView bytes)
{
    AtomicSaveFile file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return {};
    return {file.errorString()};
}

}  // namespace kavdex
