/*
 * Reads and writes fields of the device-memory buffer, and compares its configuration part with a
 * snapshot.
 */
#include "config/ConfigImage.h"

#include "base/Cp1250.h"

#include <algorithm>
#include <cstring>

namespace kavdex {

ConfigImage::ConfigImage() : buffer_(kBufferSize, '\0') {}

void ConfigImage::setBytes(int offset, QByteArrayView bytes)
{
    // A start outside the buffer is ignored; a run that overhangs the end is cut at size().
    if (offset < 0 || offset >= size())
        return;
    const qsizetype n = std::min<qsizetype>(bytes.size(), size() - offset);
    std::memcpy(buffer_.data() + offset, bytes.data(), static_cast<size_t>(n));
}

void ConfigImage::setWord(int offset, int value)
{
    // High byte first. setByte keeps only the low 8 bits of each value, so 0x1234 stores 0x12 and
    // then 0x34.
    setByte(offset, value >> 8);
    setByte(offset + 1, value);
}

QString ConfigImage::text(int offset, int width) const
{
    const char *start = buffer_.constData() + offset;
    // The search stops at width, so a full field with no 0 byte reads all width bytes.
    const void *nul = std::memchr(start, 0, static_cast<size_t>(width));
    const qsizetype length = nul ? static_cast<const char *>(nul) - start : width;
    return fromCp1250(QByteArrayView(start, length));
}

void ConfigImage::setText(int offset, int width, const QString &text)
{
    const QByteArray bytes = toCp1250(text);
    const qsizetype n = std::min<qsizetype>(bytes.size(), width);
    char *field = buffer_.data() + offset;
    std::memcpy(field, bytes.constData(), static_cast<size_t>(n));
    // Pads the rest with zeros, so a shorter text fully overwrites an older, longer one.
    std::memset(field + n, 0, static_cast<size_t>(width - n));
}

void ConfigImage::clearConfig()
{
    // Only the configuration part is cleared; buffer bytes from 5120 on keep what earlier reads
    // left there.
    std::memset(buffer_.data(), 0, kConfigSize);
}

bool isModified(const ConfigImage &image, const ConfigSnapshot &snapshot)
{
    const char *a = image.data();
    const char *b = snapshot.bytes().constData();
    // 122 is the first byte after the stamp, so the comparison covers bytes 0..102 and 122..5119.
    const size_t stampEnd = kDateStampOffset + kDateStampWidth;
    return std::memcmp(a, b, kDateStampOffset) != 0
           || std::memcmp(a + stampEnd, b + stampEnd, ConfigImage::kConfigSize - stampEnd) != 0;
}

}  // namespace kavdex
