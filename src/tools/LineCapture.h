#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace kavdex {

// The line test firmware samples TIP-RING as one bit at 22050 samples a second and sends
// eight samples to a byte, the earliest in the most significant bit.
inline constexpr qsizetype kLineCaptureCapacity = 1000000;
inline constexpr int kLineSampleRate = 22050;
inline constexpr int kLineSamplesPerByte = 8;
inline constexpr char kLineHighSample = 0x7F;
inline constexpr char kLineLowSample = char(0xFF);
inline constexpr qsizetype kLineWavHeaderSize = 46;

// The bytes of one showing of the capture window, in order of arrival, and the per-second rate.
class LineCapture {
public:
    LineCapture();

    // Keeps bytes while the count is below the capacity and drops the rest; returns how many it kept.
    qsizetype append(QByteArrayView chunk);
    // A new showing: nothing captured, rate 0.
    void clear();
    [[nodiscard]] qsizetype count() const { return buffer_.size(); }
    [[nodiscard]] QByteArrayView bytes() const { return buffer_; }
    // Called once a second: the bytes that arrived since the previous call.
    qsizetype secondElapsed();

private:
    QByteArray buffer_;
    qsizetype previousCount_ = 0;
};

// An 8-bit mono PCM RIFF/WAVE file at 22050 samples a second, eight samples per captured byte.
[[nodiscard]] QByteArray lineCaptureWav(QByteArrayView captured);

// "ORVEL-TIP-RING_yyyyMMdd_hhmmss.wav" in the given directory.
[[nodiscard]] QString lineCaptureFileName(const QString &directory, const QDateTime &localTime);

struct LineCaptureSaved {
    bool ok = false;
    QString path;
    QString message;  // what the window shows: the file's full name, or the failure
};

// Writes the whole file or nothing (an existing file of that name stays as it was on failure).
[[nodiscard]] LineCaptureSaved saveLineCapture(const QString &directory, const QDateTime &localTime,
                                               QByteArrayView captured);

}  // namespace kavdex
