/*
 * Decodes a module's identification answer into DeviceInfo, from three layouts. decodeFramedRecord
 * reads fixed offsets of a binary record. decodeSemicolonList decodes three letter-hex fields and
 * reads them at fixed offsets. decodeSlashList reads plain text fields. The list decoders report
 * through ListOutcome why they stopped early; their info then keeps only what was filled before.
 */
#include "link/Identification.h"

#include "base/Cp1250.h"
#include "link/PlatformCode.h"
#include "link/Ptl1Frame.h"

#include <QList>

namespace kavdex {
namespace {

constexpr int kMinimumListFields = 4;

// Reads four bytes, most significant first: 01 02 03 04 gives 0x01020304. The caller must
// guarantee that offset + 4 is in range.
quint32 bigEndian32(QByteArrayView bytes, qsizetype offset)
{
    quint32 value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    return value;
}

int byteAt(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<quint8>(bytes[offset]);
}

QString textUpToNul(QByteArrayView bytes)
{
    // Without a NUL, the whole view is decoded as CP1250.
    const qsizetype nul = bytes.indexOf('\0');
    return fromCp1250(nul < 0 ? bytes : bytes.first(nul));
}

QList<QByteArray> splitFields(QByteArrayView text, char separator)
{
    // QByteArray::split keeps empty fields, so the field count follows the separators.
    return QByteArray(text.data(), text.size()).split(separator);
}

int numberOrMinusOne(QByteArrayView digits)
{
    bool ok = false;
    const int value = QString::fromLatin1(digits).toInt(&ok);
    // Empty or non-numeric text gives -1.
    return ok ? value : -1;
}

}  // namespace

std::optional<DeviceInfo> decodeFramedRecord(const QByteArray &decodedFrame)
{
    // The frame must reach one byte past the password flag, which is the highest offset read here.
    if (decodedFrame.size() < kRecordPasswordFlagOffset + 2)
        return std::nullopt;
    const QByteArrayView bytes(decodedFrame);
    DeviceInfo info;
    info.loaderProtocol = kLoaderFramed;
    info.loaderVersion = {byteAt(bytes, kRecordLoaderVersionOffset), byteAt(bytes, kRecordLoaderVersionOffset + 1),
                          byteAt(bytes, kRecordLoaderVersionOffset + 2)};
    // The big-endian word is divided by kRecordPlatformFactor, then normalised.
    info.platformCode =
        normalisePlatformCode(static_cast<int>(bigEndian32(bytes, kRecordPlatformOffset) / kRecordPlatformFactor));
    info.productionDate = productionDateText(bigEndian32(bytes, kRecordProductionDateOffset));
    info.serialNumber = textUpToNul(bytes.sliced(kRecordSerialOffset, kRecordSerialSize));
    info.firmwareVersion = {byteAt(bytes, kRecordFirmwareMajorOffset), byteAt(bytes, kRecordFirmwareMinorOffset),
                            byteAt(bytes, kRecordFirmwareBuildOffset)};
    // The flags are stored as raw bytes.
    info.configurationPresent = bytes[kRecordConfigurationFlagOffset];
    info.firmwarePresent = bytes[kRecordFirmwareFlagOffset];
    info.passwordSet = bytes[kRecordPasswordFlagOffset];
    // Framed modules always get '0' as their response time.
    info.responseTime = '0';
    return info;
}

ListIdentification decodeSemicolonList(QByteArrayView text)
{
    ListIdentification result;
    result.info.loaderProtocol = kLoaderSemicolonList;
    const QList<QByteArray> fields = splitFields(text, ';');
    // With fewer than four fields the outcome stays Decoded, and only loaderProtocol is set.
    if (fields.size() < kMinimumListFields)
        return result;

    std::array<QByteArray, 3> decoded;
    for (size_t i = 0; i < decoded.size(); ++i) {
        decoded[i] = Ptl1Frame::decodeLetterHex(fields[static_cast<qsizetype>(i) + 1]);
        // An oversized field stops decoding with FieldTooLong before any info is filled.
        if (decoded[i].size() > kListFieldCapacity) {
            result.outcome = ListOutcome::FieldTooLong;
            return result;
        }
        // Padding with NUL to the capacity keeps every fixed offset readable, up to
        // kListPasswordFlagOffset, even for short fields.
        decoded[i].resize(kListFieldCapacity, '\0');
    }
    const QByteArrayView f1(decoded[0]);
    const QByteArrayView f2(decoded[1]);
    const QByteArrayView f3(decoded[2]);

    DeviceInfo &info = result.info;
    // The serial number is the decimal form of the first four bytes, and the platform comes from
    // its first four digits: serial "12345678" gives platform 1234 before normalising.
    info.serialNumber = QString::number(bigEndian32(f1, 0));
    info.platformCode = normalisePlatformCode(numberOrMinusOne(info.serialNumber.left(4).toLatin1()));
    info.productionDate = productionDateText(bigEndian32(f1, kListDateOffset));
    info.firmwareVersion = {byteAt(f2, 0), byteAt(f2, 1), byteAt(f2, kListFirmwareBuildOffset)};
    info.firmwarePresent = f3[kListFirmwareFlagOffset];
    info.configurationPresent = f3[kListConfigurationFlagOffset];
    info.passwordSet = f3[kListPasswordFlagOffset];
    const QByteArrayView field0(fields[0]);
    // Character 3 of field 0, less kVersionLetterOffset, is the loader major; character 4, when
    // present, is the response time.
    if (field0.size() > 3)
        info.loaderVersion = {static_cast<quint8>(field0[3]) - kVersionLetterOffset, 0, 0};
    if (field0.size() > 4)
        info.responseTime = field0[4];
    return result;
}

ListIdentification decodeSlashList(QByteArrayView text)
{
    ListIdentification result;
    result.info.loaderProtocol = kLoaderSemicolonList;
    const QList<QByteArray> fields = splitFields(text, '/');
    if (fields.size() < kMinimumListFields)
        return result;

    DeviceInfo &info = result.info;
    // The last four characters of field 2 hold the version: "0312" gives major 3 and build 12. A
    // non-numeric major is -1 and marks the firmware as absent.
    const QByteArrayView version = QByteArrayView(fields[2]).last(qMin<qsizetype>(4, fields[2].size()));
    const int major = numberOrMinusOne(version.first(qMin<qsizetype>(2, version.size())));
    const int build = numberOrMinusOne(version.sliced(qMax<qsizetype>(0, version.size() - 2)));
    info.firmwareVersion = {major, 0, build};
    info.firmwarePresent = major < 0 ? kFlagNo : kFlagYes;

    const QByteArrayView field1(fields[1]);
    bool isHex = false;
    // An empty field 1 or a non-hex first character ends with BadLoaderDigit, with the firmware
    // version already filled.
    const int loaderMajor = field1.isEmpty() ? -1 : QString(QLatin1Char(field1[0])).toInt(&isHex, 16);
    if (!isHex) {
        result.outcome = ListOutcome::BadLoaderDigit;
        return result;
    }
    info.loaderVersion = {loaderMajor, 0, 0};
    info.serialNumber = fromCp1250(fields[3]);
    // The date is "20" plus the serial's first two characters, so "21…" gives "2021".
    info.productionDate =
        QStringLiteral("20") + fromCp1250(QByteArrayView(fields[3]).first(qMin<qsizetype>(2, fields[3].size())));
    // The slash list carries no platform, so it is set to 0.
    info.platformCode = 0;
    if (!fields[0].isEmpty())
        info.responseTime = fields[0][0];
    return result;
}

}  // namespace kavdex
