/*
 * Reads and writes the binary configuration file: a payload of image bytes, optionally followed by
 * history, then a zero mark and the big-endian 16-bit byte sum. read opens the file, refuses
 * oversize files before reading, and passes the bytes to decode, which splits off the trailer,
 * compares the sums and builds the notices. open applies a result to the image buffer, the editor
 * and the snapshot, and write encodes the image and saves it atomically.
 */
#include "config/BinaryConfigFile.h"

#include "base/AtomicSave.h"
#include "config/ConfigLogging.h"

#include "config/ShowImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kavdex {

namespace {

namespace texts {
const QString kRefused = QStringLiteral("Niepoprawny plik");
const QString kBadSum = QStringLiteral("Niepoprawny plik konfiguracji");
const QString kConfigLoaded = QStringLiteral("Konfiguracja otwarta pomyślnie");
const QString kHistoryLoaded = QStringLiteral("Historia otwarta pomyślnie");
const QString kReadErrorPrefix = QStringLiteral("Błąd otwarcia pliku ");
const QString kReadErrorSuffix = QStringLiteral("!");
const QString kWriteErrorPrefix = QStringLiteral("Błąd zapisu pliku ");
}  // namespace texts

// Matched case-insensitively: anywhere in the name when opening, and only as the whole extension
// when saving.
const QString kBinaryMark = QStringLiteral("BCFG");

using namespace binary_config;

QString fullPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

BinaryConfigReadResult failure(BinaryConfigReadResult::Outcome outcome, const QString &text)
{
    BinaryConfigReadResult result;
    result.outcome = outcome;
    result.notices.append({FileNotice::Kind::Error, text});
    return result;
}

// Cuts or zero-pads to exactly size bytes; for example, 10 bytes with size 16 give the 10 bytes
// and then 6 zeros, and 20 bytes give the first 16.
QByteArray fixedSize(QByteArrayView bytes, qsizetype size)
{
    QByteArray out = bytes.first(std::min(bytes.size(), size)).toByteArray();
    out.resize(size, '\0');
    return out;
}

}  // namespace

quint16 BinaryConfigFile::checksum(QByteArrayView bytes)
{
    // The sum is kept in 32 bits and cut to 16 at the end; for example, 300 bytes of 0xFF sum to
    // 76500, which is stored as 76500 - 65536 = 10964 (0x2AD4).
    quint32 sum = 0;
    for (const char byte : bytes)
        sum += static_cast<quint8>(byte);
    return static_cast<quint16>(sum);
}

QByteArray BinaryConfigFile::encode(QByteArrayView image, QByteArrayView history)
{
    QByteArray out = fixedSize(image, kImageSize);
    // A null view means no history; an empty but non-null view still adds a zero-filled history
    // block.
    if (!history.isNull())
        out += fixedSize(history, kHistorySize);
    // The sum covers the image and any history but not the trailer; for a file without history
    // that means the first 5120 bytes.
    const quint16 sum = checksum(out);
    out.append('\0');
    // High byte first, matching how decode reassembles trailer bytes 1 and 2.
    out.append(static_cast<char>(sum >> 8));
    out.append(static_cast<char>(sum & 0xFF));
    return out;
}

QString BinaryConfigFile::readErrorText(const QString &path)
{
    return texts::kReadErrorPrefix + fullPath(path) + texts::kReadErrorSuffix;
}

QString BinaryConfigFile::writeErrorText(const QString &path)
{
    return texts::kWriteErrorPrefix + fullPath(path);
}

BinaryConfigReadResult BinaryConfigFile::decode(const QByteArray &fileBytes, const QString &path)
{
    using Outcome = BinaryConfigReadResult::Outcome;
    const qsizetype size = fileBytes.size();
    // Checked here too, so byte arrays passed to decode directly are refused like oversize files.
    if (size >= kRefusedSize)
        return failure(Outcome::Refused, texts::kRefused);
    // Fewer than 3 bytes cannot hold the trailer.
    if (size < kTrailerSize)
        return failure(Outcome::ReadError, readErrorText(path));

    BinaryConfigReadResult result;
    // Any length of at least 3 is accepted: the payload is everything except the last 3 bytes, so
    // a 100-byte file gives 97 image bytes.
    const qsizetype payloadSize = size - kTrailerSize;
    result.imageBytes = fileBytes.first(payloadSize);
    const quint16 sum = checksum(result.imageBytes);
    result.sum = sum;
    // The sum notice comes first and is added even when the check then fails, as four upper-case
    // hex digits; 10964 shows as 2AD4.
    result.notices.append({FileNotice::Kind::Plain, QStringLiteral("%1").arg(sum, 4, 16, QLatin1Char('0')).toUpper()});

    const auto trailer = [&](qsizetype i) { return static_cast<quint8>(fileBytes.at(payloadSize + i)); };
    const quint16 stored = static_cast<quint16>((trailer(1) << 8) | trailer(2));
    // Both the zero mark and the sum must match; a nonzero mark fails even when the sum is right.
    if (trailer(0) != 0 || stored != sum) {
        qCDebug(lcConfig) << "binary file" << path << "refused: stored sum" << Qt::hex << stored << "computed" << sum
                          << "mark" << trailer(0);
        result.outcome = Outcome::BadSum;
        result.notices.append({FileNotice::Kind::Error, texts::kBadSum});
        return result;
    }

    result.outcome = Outcome::Loaded;
    qCDebug(lcConfig) << "binary file" << path << "loaded," << size << "bytes";
    result.notices.append({FileNotice::Kind::Information, texts::kConfigLoaded});
    // Only a file of exactly 13123 bytes carries history, taken from payload bytes 5120 to 13119;
    // imageBytes still keeps the whole payload.
    if (size == kCombinedFileSize) {
        result.history = result.imageBytes.sliced(kImageSize, kHistorySize);
        result.notices.append({FileNotice::Kind::Information, texts::kHistoryLoaded});
    }
    return result;
}

BinaryConfigReadResult BinaryConfigFile::read(const QString &path)
{
    using Outcome = BinaryConfigReadResult::Outcome;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(Outcome::ReadError, readErrorText(path));
    const qint64 size = file.size();
    // Checked before readAll, so an oversize file is never loaded into memory.
    if (size >= kRefusedSize)
        return failure(Outcome::Refused, texts::kRefused);
    const QByteArray bytes = file.readAll();
    // A short read counts as a read error, not as a smaller file.
    if (bytes.size() != size)
        return failure(Outcome::ReadError, readErrorText(path));
    return decode(bytes, path);
}

BinaryConfigReadResult BinaryConfigFile::open(const QString &path, ConfigImage &image, EditorModel &model,
                                              ConfigSnapshot &snapshot)
{
    BinaryConfigReadResult result = read(path);
    // Refused and unreadable files leave the image, the editor and the snapshot untouched.
    if (result.outcome != BinaryConfigReadResult::Outcome::Loaded
        && result.outcome != BinaryConfigReadResult::Outcome::BadSum)
        return result;
    image.setBytes(0, result.imageBytes);
    if (!result.loaded())
        return result;
    showImage(model, image);
    snapshot.take(image);
    // This runs after the snapshot, so the snapshot holds the configuration and not the history
    // that now overwrites the start of the buffer.
    if (result.hasHistory())
        image.setBytes(0, result.history);
    return result;
}

bool BinaryConfigFile::opensAsBinary(const QString &fileName)
{
    // For example, "x.bcfg.txt" opens as binary but is not saved as binary.
    return fileName.toUpper().contains(kBinaryMark);
}

bool BinaryConfigFile::savesAsBinary(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // For example, "a.bCFG" gives true, while "a.bcfg.bak" and a name without a dot give false.
    return dot >= 0 && fileName.mid(dot + 1).toUpper() == kBinaryMark;
}

BinaryConfigWriteResult BinaryConfigFile::write(const QString &path, QByteArrayView image)
{
    // No history is passed, so the saved file is always 5123 bytes.
    const QByteArray bytes = encode(image);
    BinaryConfigWriteResult result;
    if (saveFileAtomically(path, bytes).ok()) {
        result.ok = true;
        return result;
    }
    result.notices.append({FileNotice::Kind::Error, writeErrorText(path)});
    return result;
}

}  // namespace kavdex
