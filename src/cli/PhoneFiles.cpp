/*
 * Converts between phone-base files and the raw phone-base image, choosing the format by file
 * name: a phone list file, a CSV file, or else the raw image bytes themselves. Writing decodes the
 * image into a table before formatting it for list and CSV files. Reading builds a table, checks
 * every row, and yields an image only when no row would be refused.
 */
#include "cli/PhoneFiles.h"

#include "cli/CliTransfer.h"
#include "phones/PhoneBaseExchange.h"
#include "phones/PhoneCsv.h"
#include "phones/PhoneListFile.h"

#include <QTextStream>

namespace kavdex {
namespace {

void warn(const QString &message)
{
    QTextStream(stderr) << "kavdex-cli: " << message << '\n';
}

// Fills raw only for a raw file, so the caller can send those bytes unchanged instead of
// rebuilding them from the table.
std::optional<PhoneTable> tableFromFile(const QString &path, QByteArray *raw)
{
    PhoneTable table;
    if (isPhoneListName(path)) {
        QString error;
        if (!loadPhoneList(path, table, &error)) {
            cliFileError(QStringLiteral("cannot read %1: %2").arg(path, error));
            return std::nullopt;
        }
        return table;
    }
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    if (isPhoneCsvName(path)) {
        const QList<PhoneCsvRecord> records = readPhoneCsv(*bytes);
        // More rows than the table holds are refused; fewer rows leave the remaining rows of the
        // table as constructed.
        if (records.size() > PhoneTable::rowCount()) {
            cliFileError(QStringLiteral("%1 holds %2 rows; a phone base has %3")
                             .arg(path)
                             .arg(records.size())
                             .arg(PhoneTable::rowCount()));
            return std::nullopt;
        }
        for (qsizetype n = 0; n < records.size(); ++n) {
            table.setNumber(static_cast<int>(n), records[n].number);
            table.setDescription(static_cast<int>(n), records[n].description);
        }
        return table;
    }
    // A raw file must have exactly kPhoneBaseSize bytes, no more and no fewer.
    if (bytes->size() != kPhoneBaseSize) {
        cliFileError(
            QStringLiteral("%1 holds %2 bytes; a phone base has %3").arg(path).arg(bytes->size()).arg(kPhoneBaseSize));
        return std::nullopt;
    }
    table.fillFromImage(*bytes);
    *raw = *bytes;
    return table;
}

}  // namespace

bool writePhoneFile(const QString &path, QByteArrayView image)
{
    // Any other name gets the image bytes exactly as they are.
    if (!isPhoneListName(path) && !isPhoneCsvName(path))
        return writeWholeFile(path, image);
    PhoneTable table;
    const QString message = takePhoneBaseRead(image, table);
    // The read message is only a warning; the file is still written.
    if (!message.isEmpty())
        warn(message);
    if (isPhoneCsvName(path))
        return writeWholeFile(path, phoneCsvBytes(table));
    QString error;
    if (savePhoneList(path, table, &error))
        return true;
    cliFileError(QStringLiteral("cannot write %1: %2").arg(path, error));
    return false;
}

std::optional<QByteArray> phoneImageFromFile(const QString &path)
{
    QByteArray raw;
    std::optional<PhoneTable> table = tableFromFile(path, &raw);
    if (!table)
        return std::nullopt;
    const QStringList problems = phoneRowProblems(*table);
    if (!problems.isEmpty()) {
        // When the number checks fail, their count is reported before the list of refused rows.
        if (!table->checkNumbers())
            warn(phoneErrorReport(table->errorCount()));
        warn(QStringLiteral("%1: nothing was sent, these rows would be refused:").arg(path));
        for (const QString &problem : problems)
            QTextStream(stderr) << "  " << problem << '\n';
        return std::nullopt;
    }
    // List and CSV files leave raw empty, so the image is built from the table here.
    if (raw.isEmpty())
        table->writeToImage(raw, nullptr);
    return raw;
}

}  // namespace kavdex
