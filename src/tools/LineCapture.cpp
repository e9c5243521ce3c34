/*
 * Collects the bytes streamed by the line test up to a fixed capacity and reports how many arrived
 * each second. It also turns a capture into an 8-bit mono WAV file and saves it under a
 * time-stamped name. saveLineCapture chains the name, the WAV encoding and the atomic write.
 */
#include "tools/LineCapture.h"

#include "base/AtomicSave.h"

#include <QDir>
#include <QtEndian>

#include <algorithm>

namespace kavdex {

namespace {

// The fmt chunk holds 16 bytes of PCM fields plus the two-byte extra-size field written as 0. With
// the 12-byte RIFF header and the two 8-byte chunk headers this gives the 46-byte header: 12 + 8 +
// 18 + 8.
constexpr quint32 kFormatChunkSize = 18;
constexpr quint16 kPcm = 1;
constexpr quint16 kChannels = 1;
constexpr quint16 kBitsPerSample = 8;
constexpr quint16 kBlockAlign = kChannels * kBitsPerSample / 8;
// The RIFF size counts everything after its own field: the header after offset 8 and the data.
constexpr quint32 kRiffSizeWithoutData = kLineWavHeaderSize - 8;

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

}  // namespace

LineCapture::LineCapture()
{
    // Reserving the full capacity up front keeps appends from reallocating while data streams in.
    buffer_.reserve(kLineCaptureCapacity);
}

qsizetype LineCapture::append(QByteArrayView chunk)
{
    // Example: with 999,990 bytes held, a 20-byte chunk keeps 10 and returns 10; once the buffer
    // is full, every chunk keeps 0.
    const qsizetype kept = std::min(chunk.size(), kLineCaptureCapacity - buffer_.size());
    buffer_.append(chunk.first(kept));
    return kept;
}

void LineCapture::clear()
{
    buffer_.clear();
    previousCount_ = 0;
}

qsizetype LineCapture::secondElapsed()
{
    // Relies on the buffer only growing between calls; clear resets both values, so the first rate
    // after a new showing counts from zero.
    const qsizetype rate = buffer_.size() - previousCount_;
    previousCount_ = buffer_.size();
    return rate;
}

QByteArray lineCaptureWav(QByteArrayView captured)
{
    const auto dataSize = static_cast<quint32>(captured.size() * kLineSamplesPerByte);
    QByteArray wav;
    wav.reserve(kLineWavHeaderSize + dataSize);
    wav.append("RIFF");
    put32(wav, kRiffSizeWithoutData + dataSize);
    wav.append("WAVE");
    wav.append("fmt ");
    put32(wav, kFormatChunkSize);
    put16(wav, kPcm);
    put16(wav, kChannels);
    put32(wav, kLineSampleRate);
    put32(wav, kLineSampleRate * kBlockAlign);
    put16(wav, kBlockAlign);
    put16(wav, kBitsPerSample);
    put16(wav, 0);  // no extra format bytes
    wav.append("data");
    put32(wav, dataSize);
    for (const char byte : captured) {
        const auto bits = static_cast<quint8>(byte);
        // The earliest sample is the top bit, so byte 0xA0 gives high, low, high, then five lows.
        for (int bit = kLineSamplesPerByte - 1; bit >= 0; --bit)
            wav.append((bits >> bit) & 1 ? kLineHighSample : kLineLowSample);
    }
    return wav;
}

QString lineCaptureFileName(const QString &directory, const QDateTime &localTime)
{
    return QDir(directory).filePath(QStringLiteral("ORVEL-TIP-RING_")
                                    + localTime.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".wav"));
}

LineCaptureSaved saveLineCapture(const QString &directory, const QDateTime &localTime, QByteArrayView captured)
{
    LineCaptureSaved saved;
    saved.path = lineCaptureFileName(directory, localTime);
    saved.ok = saveFileAtomically(saved.path, lineCaptureWav(captured)).ok();
    saved.message = saved.ok ? QStringLiteral("Zapisano do pliku:") + QDir::toNativeSeparators(saved.path)
                             : QStringLiteral("Blad zapisu do pliku do pliku.");
    return saved;
}

}  // namespace kavdex
