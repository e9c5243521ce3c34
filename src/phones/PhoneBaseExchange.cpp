/*
 * Moves the phone table to and from the module's phone-base image and builds the messages shown to
 * the user. A read fills the table first and checks it only when the image has no faulty entry
 * byte. A write runs the number check and then a trial encode of every row into a scratch entry,
 * and touches the image only when both find nothing. phoneRowProblems runs both checks over every
 * row without stopping, for a full report.
 */
#include "phones/PhoneBaseExchange.h"

#include "phones/NumberCheck.h"
#include "phones/PhoneEntryCodec.h"
#include "phones/PhoneTexts.h"

namespace kavdex {
namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// What the encoder says of the characters of one number: empty when it can store them all.
QStringList characterMessages(QStringView number)
{
    QStringList messages;
    // The trial encode writes into a local entry, so collecting the messages leaves the image
    // alone.
    char entry[kPhoneEntrySize];
    encodePhoneEntry(number, entry, &messages);
    return messages;
}

}  // namespace

QString phoneErrorReport(int errorCount)
{
    return utf8(kPhoneErrorReportStart) + QString::number(errorCount) + utf8(kPhoneErrorReportEnd);
}

QString takePhoneBaseRead(QByteArrayView image, PhoneTable &table)
{
    table.fillFromImage(image);
    // A faulty image is still shown in the table, because fillFromImage ran first.
    if (firstFaultyEntryByte(image) >= 0)
        return utf8(kPhoneReadFaulty);
    // An empty string tells the caller that there is nothing to report.
    return table.checkNumbers() ? QString() : phoneErrorReport(table.errorCount());
}

PhoneWritePreparation preparePhoneBaseWrite(PhoneTable &table, QByteArray &image)
{
    if (!table.checkNumbers())
        return {false, phoneErrorReport(table.errorCount())};
    // Storing a stray character as the digit 0 would send the module a different number.
    QStringList problems;
    // Every row is scanned, so the refusal lists all bad characters and not just the first.
    for (int n = 0; n < PhoneTable::rowCount(); ++n) {
        const QString &number = table.row(n).number;
        for (const QString &message : characterMessages(number))
            problems.append(utf8(kPhoneRowPrefix) + QStringLiteral("%1 (%2): %3").arg(n + 1).arg(number, message));
    }
    if (!problems.isEmpty())
        return {false, utf8(kPhoneEncodeRefused) + QLatin1Char('\n') + problems.join(QLatin1Char('\n'))};
    table.writeToImage(image, nullptr);
    return {true, {}};
}

QStringList phoneRowProblems(const PhoneTable &table)
{
    QStringList problems;
    for (int n = 0; n < PhoneTable::rowCount(); ++n) {
        const QString &number = table.row(n).number;
        const NumberCheck check = checkNumber(number);
        // One row can contribute two lines, one for a failed check and one for characters the
        // encoder cannot store.
        if (check != NumberCheck::Valid)
            problems.append(QStringLiteral("row %1 (%2): %3").arg(n + 1).arg(number, numberCheckReason(check, number)));
        const QStringList messages = characterMessages(number);
        if (!messages.isEmpty())
            problems.append(QStringLiteral("row %1 (%2): characters other than 0-9, T, X, L: %3")
                                .arg(n + 1)
                                .arg(number, messages.join(QStringLiteral(", "))));
    }
    return problems;
}

}  // namespace kavdex
