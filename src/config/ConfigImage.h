#pragma once

#include "base/ModuleMemoryMap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kavdex {

// The program's device-memory buffer. Its first 5120 bytes are the
// configuration image (offsets equal the module's configuration addresses);
// event-buffer and raw memory reads and the history part of a combined binary
// file land in the same buffer from offset 0.
class ConfigImage {
public:
    static constexpr int kConfigSize = kavdex::kConfigSize;
    // Room for the largest read, the whole external memory.
    static constexpr int kBufferSize = kExternalMemorySize;

    ConfigImage();

    [[nodiscard]] int size() const { return static_cast<int>(buffer_.size()); }
    [[nodiscard]] char *data() { return buffer_.data(); }
    [[nodiscard]] const char *data() const { return buffer_.constData(); }
    // The 5120 configuration bytes.
    [[nodiscard]] QByteArrayView config() const { return QByteArrayView(buffer_.constData(), kConfigSize); }
    [[nodiscard]] QByteArray configBytes() const { return buffer_.left(kConfigSize); }
    // Copies bytes into the buffer from `offset`, as far as the buffer reaches.
    void setBytes(int offset, QByteArrayView bytes);

    [[nodiscard]] quint8 byte(int offset) const { return static_cast<quint8>(buffer_.at(offset)); }
    void setByte(int offset, int value) { buffer_[offset] = static_cast<char>(value & 0xFF); }

    // Big-endian 16-bit numbers.
    [[nodiscard]] quint16 word(int offset) const { return static_cast<quint16>(byte(offset) << 8 | byte(offset + 1)); }
    [[nodiscard]] qint16 signedWord(int offset) const { return static_cast<qint16>(word(offset)); }
    void setWord(int offset, int value);

    // Windows-1250 text, cut to `width`, padded with 0 bytes (no terminator
    // when it fills the field); read back up to the first 0 byte.
    [[nodiscard]] QString text(int offset, int width) const;
    void setText(int offset, int width, const QString &text);

    // Sets the configuration bytes 0..5119 to 0.
    void clearConfig();

private:
    QByteArray buffer_;
};

// A 5120-byte copy of the configuration image: the ConfigSnapshot taken after
// every load, new, save and successful read, and the ConfigTempCopy taken
// before a device read.
class ImageCopy {
public:
    ImageCopy() : bytes_(ConfigImage::kConfigSize, '\0') {}
    void take(const ConfigImage &image) { bytes_ = image.configBytes(); }
    [[nodiscard]] const QByteArray &bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

using ConfigSnapshot = ImageCopy;
using ConfigTempCopy = ImageCopy;

// Offsets 103..121 hold the programming-date stamp that every build rewrites.
inline constexpr int kDateStampOffset = 103;
inline constexpr int kDateStampWidth = 19;

// True when any configuration byte differs from the snapshot, the date stamp
// excepted.
[[nodiscard]] bool isModified(const ConfigImage &image, const ConfigSnapshot &snapshot);

}  // namespace kavdex
