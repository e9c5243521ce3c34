/*
 * Turns firmware files into the image an upload sends. A file is either plain, of exactly 14336
 * bytes, or a scrambled container whose image starts at offset 27. It also reads a file's target
 * version and platform from its name. Containers are XORed with a generator stream restarted from
 * the fixed seed on each call, so one function both scrambles and descrambles.
 */
#include "link/FirmwareImage.h"

#include "link/PlatformCode.h"

#include <QFile>
#include <QFileInfo>

namespace kavdex {
namespace {

// A few header bytes that make a container recognisable in a hex view; the loader ignores them.
constexpr char kContainerMark[] = "KVDXFW01";
constexpr char kVarnoDtmfMarker[] = "Varno5D_";
constexpr char kVarnoMarker[] = "Varno5_";
constexpr int kVarnoDtmfPlatform = 3;
constexpr int kVarnoPlatform = 0;

// xorshift128: t = x ^ (x << 9); shift the words; w = w ^ (w >> 15) ^ t ^ (t >> 8).
class ScrambleGenerator {
public:
    ScrambleGenerator() : x_(kFirmwareSeed[0]), y_(kFirmwareSeed[1]), z_(kFirmwareSeed[2]), w_(kFirmwareSeed[3]) {}

    quint32 next()
    {
        const quint32 t = x_ ^ (x_ << 9);
        x_ = y_;
        y_ = z_;
        z_ = w_;
        w_ = w_ ^ (w_ >> 15) ^ t ^ (t >> 8);
        return w_;
    }

private:
    quint32 x_, y_, z_, w_;
};

// A pair of characters (counted from 1) read as a decimal number; -1 if it is not one.
int pairAt(const QString &text, int first)
{
    // Positions count from 1: pairAt("10.02", 4) reads "02" and gives 2. A pair cut short by the
    // end of the text, or holding a non-digit, gives -1.
    const QString pair = text.mid(first - 1, 2);
    bool ok = false;
    const int value = pair.size() == 2 ? pair.toInt(&ok) : -1;
    return ok && pair.at(0).isDigit() && pair.at(1).isDigit() ? value : -1;
}

void descrambleContainer(QByteArray &file)
{
    // Covers bytes from 8 up to size - 4; a file of 12 bytes or fewer is left as it is.
    const qsizetype count = file.size() - kFirmwareScrambleStart - kFirmwareScrambleTail;
    if (count > 0)
        applyFirmwareScramble(file.data() + kFirmwareScrambleStart, count);
}

}  // namespace

void applyFirmwareScramble(char *bytes, qsizetype count)
{
    ScrambleGenerator generator;
    for (qsizetype i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(static_cast<quint8>(bytes[i]) ^ (generator.next() & 0xFF));
}

QByteArray scrambleFirmware(QByteArrayView image)
{
    QByteArray file(kContainerMark, kFirmwareScrambleStart);
    // Zero padding up to offset 27. It lies inside the scrambled part, so the image is XORed from
    // the generator's 20th output on.
    file.append(QByteArray(kFirmwareScrambledImageOffset - kFirmwareScrambleStart, '\0'));
    file.append(image.data(), image.size());
    // Example: a 100-byte image gives a 131-byte file, of which 119 bytes are scrambled.
    file.append(QByteArray(kFirmwareScrambleTail, '\0'));
    descrambleContainer(file);
    return file;
}

FirmwareImage firmwareImageFromBytes(QByteArrayView file)
{
    FirmwareImage image;
    if (file.size() == kFirmwarePlainSize) {
        std::copy_n(file.data(), kFirmwarePlainSize, image.bytes.data());
        image.size = kFirmwarePlainSize;
        return image;
    }
    // A short container counts as zero beyond its end.
    QByteArray container(file.data(), file.size());
    descrambleContainer(container);
    // The zero fill comes after descrambling, so the missing bytes stay zero. The size is the full
    // capacity whatever the file's length.
    container.resize(std::max<qsizetype>(container.size(), kFirmwareScrambledImageOffset + kFirmwareImageCapacity),
                     '\0');
    std::copy_n(container.constData() + kFirmwareScrambledImageOffset, kFirmwareImageCapacity, image.bytes.data());
    image.size = kFirmwareImageCapacity;
    return image;
}

FirmwareLoadError loadFirmwareFile(const QString &fileName, FirmwareImage *image)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return FirmwareLoadError::Unusable;
    // A file that does not reach the image of a container, or does not fit the loader's
    // buffer, is no firmware file.
    const qint64 size = file.size();
    // A file of 27 bytes or fewer holds no image; a 14336-byte plain file passes this check. On
    // every refusal, *image is left untouched.
    if (size <= kFirmwareScrambledImageOffset || size > kFirmwareFileLimit)
        return FirmwareLoadError::Unusable;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != size)
        return FirmwareLoadError::ReadFailed;
    *image = firmwareImageFromBytes(bytes);
    return FirmwareLoadError::None;
}

FirmwareTarget firmwareTargetFromName(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    // Fields are read from the text after the first underscore; without an underscore, every field
    // stays -1.
    const QString rest = underscore < 0 ? QString() : name.mid(underscore + 1);
    FirmwareTarget target;
    if (name.contains(QLatin1String("_v"))) {
        // Counted from 1 in that text: major at 2–3, minor at 5–6, platform digits at 8–11 and
        // build at 13–14. For example, v01.02_1234_07 gives 1.2, build 7, and 1234 normalised as
        // the platform.
        target.version = {pairAt(rest, 2), pairAt(rest, 5), pairAt(rest, 13)};
        const QString digits = rest.mid(7, 4);
        bool ok = digits.size() == 4;
        for (const QChar c : digits)
            ok = ok && c.isDigit();
        target.platform = ok ? normalisePlatformCode(digits.toInt()) : -1;
    } else {
        // Without _v, the version is three adjacent pairs from position 1, and the platform comes
        // only from the markers, staying -1 otherwise.
        target.version = {pairAt(rest, 1), pairAt(rest, 3), pairAt(rest, 5)};
        if (name.contains(QLatin1String(kVarnoDtmfMarker)))
            target.platform = kVarnoDtmfPlatform;
        else if (name.contains(QLatin1String(kVarnoMarker)))
            target.platform = kVarnoPlatform;
    }
    return target;
}

}  // namespace kavdex
