/*
 * Tests the line capture: its WAV encoding, the byte count capped at kLineCaptureCapacity with a
 * per-second rate, the file name built from a time, and saving. The encoding under test is a
 * 46-byte header followed by eight one-byte samples per captured byte, so expectHeader checks the
 * size and every header field for a given byte count.
 */
#include "tools/LineCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// Reads a little-endian field of 4 bytes, or of 2 for any other size, at offset.
quint32 field(const QByteArray &wav, qsizetype offset, int size)
{
    return size == 4 ? qFromLittleEndian<quint32>(wav.constData() + offset)
                     : qFromLittleEndian<quint16>(wav.constData() + offset);
}

// Every header field as a player reads it, for N captured bytes.
void expectHeader(const QByteArray &wav, quint32 captured)
{
    // The header holds "RIFF" and its size, "WAVE", an 18-byte "fmt " chunk (PCM, mono, 22050
    // samples a second, one byte per sample, 8 bits, an extra size of 0), then "data" at 38 and
    // its length at 42. For 3 captured bytes: 24 samples, data length 24, file size 70, RIFF size
    // 62.
    ASSERT_EQ(wav.size(), 46 + 8 * qsizetype(captured));
    EXPECT_EQ(wav.mid(0, 4), "RIFF");
    EXPECT_EQ(wav.mid(8, 4), "WAVE");
    EXPECT_EQ(wav.mid(12, 4), "fmt ");
    EXPECT_EQ(wav.mid(38, 4), "data");
    const struct {
        qsizetype offset;
        int size;
        quint32 value;
    } fields[] = {
        {4, 4, 38 + 8 * captured},
        {16, 4, 18},
        {20, 2, 1},
        {22, 2, 1},
        {24, 4, 22050},
        {28, 4, 22050},
        {32, 2, 1},
        {34, 2, 8},
        {36, 2, 0},
        {42, 4, 8 * captured},
    };
    for (const auto &f : fields)
        EXPECT_EQ(field(wav, f.offset, f.size), f.value) << "offset " << f.offset;
    // The RIFF size is the file's size less its first eight bytes.
    EXPECT_EQ(field(wav, 4, 4), quint32(wav.size() - 8));
}

}  // namespace

TEST(LineCaptureWavTest, NothingCapturedGivesTheBare46ByteFile)
{
    const QByteArray wav = lineCaptureWav({});
    expectHeader(wav, 0);
}

TEST(LineCaptureWavTest, EachByteGivesEightSamplesMostSignificantBitFirst)
{
    // A 1 bit gives sample 0x7F and a 0 bit 0xFF, most significant bit first: 0xA5 is 10100101,
    // giving 7F FF 7F FF FF 7F FF 7F.
    const struct {
        quint8 byte;
        QByteArray samples;
    } cases[] = {
        {0xA5, QByteArray::fromHex("7FFF7FFFFF7FFF7F")},
        {0x00, QByteArray::fromHex("FFFFFFFFFFFFFFFF")},
        {0xFF, QByteArray::fromHex("7F7F7F7F7F7F7F7F")},
        {0x80, QByteArray::fromHex("7FFFFFFFFFFFFFFF")},
    };
    for (const auto &c : cases) {
        const QByteArray wav = lineCaptureWav(QByteArray(1, char(c.byte)));
        expectHeader(wav, 1);
        EXPECT_EQ(wav.mid(46), c.samples) << int(c.byte);
    }
    // Two bytes give sixteen samples, in the order of the bytes.
    const QByteArray two = lineCaptureWav(QByteArray::fromHex("A500"));
    expectHeader(two, 2);
    EXPECT_EQ(two.mid(46), QByteArray::fromHex("7FFF7FFFFF7FFF7FFFFFFFFFFFFFFFFF"));
}

TEST(LineCaptureTest, CountStopsAtTheCapacityAndTheRateFallsToZero)
{
    LineCapture capture;
    // secondElapsed reports what was appended since its previous call, as the later values 400000
    // and then 0 show.
    EXPECT_EQ(capture.append(QByteArray(600000, 'a')), 600000);
    EXPECT_EQ(capture.secondElapsed(), 600000);
    // The chunk that crosses the limit is cut; later chunks are dropped whole.
    EXPECT_EQ(capture.append(QByteArray(500000, 'b')), 400000);
    EXPECT_EQ(capture.count(), kLineCaptureCapacity);
    EXPECT_EQ(capture.bytes().last(1)[0], 'b');
    EXPECT_EQ(capture.secondElapsed(), 400000);
    EXPECT_EQ(capture.append(QByteArray(10, 'c')), 0);
    EXPECT_EQ(capture.count(), kLineCaptureCapacity);
    EXPECT_EQ(capture.secondElapsed(), 0);

    capture.clear();
    EXPECT_EQ(capture.count(), 0);
    EXPECT_EQ(capture.secondElapsed(), 0);
}

TEST(LineCaptureFileTest, NameCarriesTheLocalTimeInTwoDigitFields)
{
    const QDateTime at(QDate(2026, 2, 3), QTime(9, 5, 7));
    // Month, day, hour, minute and second are each zero-padded to two digits, after the directory
    // and a fixed prefix.
    EXPECT_EQ(lineCaptureFileName(QStringLiteral("/opt/kavdex"), at),
              QStringLiteral("/opt/kavdex/ORVEL-TIP-RING_20260203_090507.wav"));
    const QDateTime evening(QDate(2026, 12, 7), QTime(15, 30, 5));
    EXPECT_EQ(lineCaptureFileName(QStringLiteral("/opt/kavdex"), evening),
              QStringLiteral("/opt/kavdex/ORVEL-TIP-RING_20261207_153005.wav"));
}

TEST(LineCaptureFileTest, SavedFileHoldsTheHeaderAndAllSamples)
{
    QTemporaryDir dir;
    const QByteArray captured = QByteArray::fromHex("A5FF00");
    const LineCaptureSaved saved = saveLineCapture(dir.path(), QDateTime(QDate(2026, 2, 3), QTime(9, 5, 7)), captured);
    ASSERT_TRUE(saved.ok);
    // No space separates the message text from the path.
    EXPECT_EQ(saved.message, QStringLiteral("Zapisano do pliku:") + saved.path);
    QFile file(saved.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    expectHeader(wav, quint32(captured.size()));
    // The data length the header announces is what follows it.
    EXPECT_EQ(wav.size() - 46, qsizetype(field(wav, 42, 4)));
}

TEST(LineCaptureFileTest, UnwritableDirectoryReportsTheFailureAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/dir"));
    const LineCaptureSaved saved = saveLineCapture(missing, QDateTime::currentDateTime(), QByteArray(4, 'x'));
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message, QStringLiteral("Blad zapisu do pliku do pliku."));
    // Even when saving fails, nothing may exist at saved.path.
    EXPECT_FALSE(QFile::exists(saved.path));
}
