/*
 * Shared helpers of the transfer commands: the buffers a session works on, and whole-file reading
 * and writing that report any failure on standard error.
 */
#include "cli/CliTransfer.h"

#include "base/AtomicSave.h"
#include "cli/CliOptions.h"
#include "config/ConfigImage.h"
#include "config/Defaults.h"

#include <QFile>
#include <QTextStream>

namespace kavdex {
// The phone-base buffer holds more than the transfer moves: a new configuration clears this much.
CliBuffers::CliBuffers() : phones(kPhoneBaseClearSize, '\0')
{
    // The job sees the buffers only through spans, so the session fills image and phones in place;
    // the spans point into this object, which is why copying is deleted.
    job.image = std::span<char>(image.data(), image.size());
    job.phoneBase = std::span<char>(phones.data(), phones.size());
}

int cliFileError(const QString &message)
{
    QTextStream(stderr) << "kavdex-cli: " << message << '\n';
    // Returned so that a command can end with return cliFileError(...).
    return kExitUsage;
}

bool writeWholeFile(const QString &path, QByteArrayView bytes)
{
    const SaveResult saved = saveFileAtomically(path, bytes);
    if (!saved.ok())
        cliFileError(QStringLiteral("cannot write %1: %2").arg(path, saved.error));
    return saved.ok();
}

std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        cliFileError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

}  // namespace kavdex
