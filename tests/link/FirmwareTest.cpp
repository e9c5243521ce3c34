/*
 * Covers the firmware side of the link. It parses a version and target platform out of a firmware
 * file name and turns a file's bytes into a fixed-capacity image, either taken as it is or
 * descrambled. It checks the scrambling generator and the size limits on loading. It also runs
 * uploads and password clearing through a CommSession against the fixture's simulated module.
 * TappedPort sits between the session and the fixture's port and records every byte written, so
 * frames() can decode the PTL1 frames afterwards. FirmwareUploadTest writes the chosen bytes to a
 * temporary file, puts its path and parsed target into the job, and pushes the fixture's switches
 * and settings to the module before each run.
 */
#include "TransferFixture.h"
#include "link/FirmwareImage.h"
#include "link/FirmwareUpload.h"
#include "link/PasswordClearing.h"
#include "link/Ptl1Frame.h"

#include <QTemporaryDir>

using namespace kavdex;

namespace {

// Expected result for one name; -1 in any field marks a part the name does not supply or that
// holds non-digits.
struct NameCase {
    const char *name;
    DeviceVersion version;
    int platform;
};

class FirmwareNames : public testing::TestWithParam<NameCase> {};

TEST_P(FirmwareNames, GiveVersionAndTargetPlatform)
{
    const FirmwareTarget target = firmwareTargetFromName(QString::fromLatin1(GetParam().name));
    EXPECT_EQ(target.version.major, GetParam().version.major);
    EXPECT_EQ(target.version.minor, GetParam().version.minor);
    EXPECT_EQ(target.version.build, GetParam().version.build);
    EXPECT_EQ(target.platform, GetParam().platform);
}

// The cases expect a leading directory to be ignored and a platform field of 1200 to come back as
// 120 while 3901 stays. Each garbled number becomes -1 on its own. The compact form packs three
// two-digit numbers into one field, giving platform 3 for the prefix ending in D and 0 without it.
// A name without an underscore yields nothing.
INSTANTIATE_TEST_SUITE_P(Firmware, FirmwareNames,
                         testing::Values(NameCase{"/tmp/fw/LUPO_v03.05_1200_09.bin", {3, 5, 9}, 120},
                                         NameCase{"ZEFI4_v10.00_3901_01.bin", {10, 0, 1}, 3901},
                                         NameCase{"X_v1x.05_12a0_09.bin", {-1, 5, 9}, -1},
                                         NameCase{"Varno5D_030507.bin", {3, 5, 7}, 3},
                                         NameCase{"Varno5_010203.bin", {1, 2, 3}, 0},
                                         NameCase{"Other_0102.bin", {1, 2, -1}, -1},
                                         NameCase{"nounderscore.bin", {-1, -1, -1}, -1}));

// Deterministic filler, different per seed, so two uploads can be told apart. The i >> 8 term
// shifts each 256-byte stretch, so blocks do not repeat: seed 1 gives 7 at byte 0 but 8 at byte
// 256.
QByteArray pattern(qsizetype size, int seed)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + seed * 7 + (i >> 8)) & 0xFF);
    return bytes;
}

// A file of exactly kFirmwarePlainSize is not descrambled; image.size reports the plain size while
// the buffer is still padded with zeros to full capacity.
TEST(FirmwareImage, ExactlyPlainSizeIsTakenAsItIsAndZeroFilledBeyond)
{
    const QByteArray plain = pattern(kFirmwarePlainSize, 1);
    const FirmwareImage image = firmwareImageFromBytes(plain);
    EXPECT_EQ(image.size, kFirmwarePlainSize);
    EXPECT_EQ(image.bytes.left(kFirmwarePlainSize), plain);
    EXPECT_EQ(image.bytes.mid(kFirmwarePlainSize), QByteArray(kFirmwareImageCapacity - kFirmwarePlainSize, '\0'));
}

// Any length other than the plain size is read as a scrambled container, and a full-capacity one
// comes back byte for byte.
TEST(FirmwareImage, AnyOtherSizeIsAScrambledContainer)
{
    const QByteArray full = pattern(kFirmwareImageCapacity, 2);
    const QByteArray container = scrambleFirmware(full);
    // Proves the container really differs from the plain bytes at the image offset, so the
    // equality below depends on descrambling.
    EXPECT_NE(container.mid(kFirmwareScrambledImageOffset, 64), full.left(64));
    const FirmwareImage image = firmwareImageFromBytes(container);
    EXPECT_EQ(image.size, kFirmwareImageCapacity);
    EXPECT_EQ(image.bytes, full);

    // One byte more than a plain image: descrambled, and short of a full image, zero beyond its end.
    const QByteArray odd = scrambleFirmware(pattern(kFirmwarePlainSize + 1 - 31, 3));
    // scrambleFirmware adds 31 bytes, so the kFirmwarePlainSize - 30 input bytes make a container
    // exactly one byte longer than a plain file.
    ASSERT_EQ(odd.size(), kFirmwarePlainSize + 1);
    const FirmwareImage oddImage = firmwareImageFromBytes(odd);
    EXPECT_EQ(oddImage.size, kFirmwareImageCapacity);
    // These kFirmwarePlainSize - 30 bytes are the whole input, recovered after descrambling.
    EXPECT_EQ(oddImage.bytes.left(kFirmwarePlainSize - 30), pattern(kFirmwarePlainSize - 30, 3));
    // From offset kFirmwarePlainSize - 23 to the end the image must be zeros; the length works out
    // to capacity minus that offset.
    EXPECT_EQ(oddImage.bytes.mid(kFirmwarePlainSize - 27 + 4),
              QByteArray(kFirmwareImageCapacity - kFirmwarePlainSize + 23, '\0'));
}

TEST(FirmwareImage, GeneratorFollowsItsRecurrence)
{
    // The first output from the seed, computed by hand from the recurrence.
    quint32 x = kFirmwareSeed[0], w = kFirmwareSeed[3];
    // Same recurrence in 32-bit unsigned arithmetic, so the left shift wraps exactly as the
    // generator's words would.
    const quint32 t = x ^ (x << 9);
    const quint32 first = w ^ (w >> 15) ^ t ^ (t >> 8);
    char byte = 0;
    // A single zero byte is expected to come back as the low eight bits of the generator's first
    // output.
    applyFirmwareScramble(&byte, 1);
    EXPECT_EQ(static_cast<quint8>(byte), first & 0xFF);
}

// kFirmwareFileLimit itself loads and one byte more does not; empty and absent files are refused
// the same way.
TEST(FirmwareImage, FilesTooLongOrTooShortOrMissingAreUnusable)
{
    QTemporaryDir dir;
    // Writes pattern(size, 4) under the temporary directory and returns the full path for
    // loadFirmwareFile.
    const auto write = [&dir](const char *name, qsizetype size) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pattern(size, 4));
        return file.fileName();
    };
    FirmwareImage image;
    EXPECT_EQ(loadFirmwareFile(write("long.bin", kFirmwareFileLimit + 1), &image), FirmwareLoadError::Unusable);
    EXPECT_EQ(loadFirmwareFile(write("empty.bin", 0), &image), FirmwareLoadError::Unusable);
    EXPECT_EQ(loadFirmwareFile(dir.filePath(QStringLiteral("missing.bin")), &image), FirmwareLoadError::Unusable);
    EXPECT_EQ(loadFirmwareFile(write("limit.bin", kFirmwareFileLimit), &image), FirmwareLoadError::None);
    EXPECT_EQ(loadFirmwareFile(write("plain.bin", kFirmwarePlainSize), &image), FirmwareLoadError::None);
    // The same image is reused across calls, so only the last accepted load, the plain file, is
    // checked.
    EXPECT_EQ(image.bytes.left(kFirmwarePlainSize), pattern(kFirmwarePlainSize, 4));
}

// The program's side of the line as written, for looking at the frames it sent.
class TappedPort final : public Port {
public:
    // Keeps a reference only; the wrapped port must outlive this one.
    explicit TappedPort(Port &inner) : inner_(inner) {}
    [[nodiscard]] QString name() const override { return inner_.name(); }
    [[nodiscard]] bool open(QString *error) override { return inner_.open(error); }
    void close() override { inner_.close(); }
    [[nodiscard]] bool isOpen() const override { return inner_.isOpen(); }
    // Bytes are recorded before forwarding, so a write the inner port refuses still shows in
    // written.
    [[nodiscard]] bool write(QByteArrayView bytes) override
    {
        written.append(bytes);
        return inner_.write(bytes);
    }
    [[nodiscard]] QByteArray read(qsizetype maxBytes) override { return inner_.read(maxBytes); }
    bool waitForReadyRead(int limitMs) override { return inner_.waitForReadyRead(limitMs); }
    void purge() override { inner_.purge(); }
    bool setRts(bool on) override { return inner_.setRts(on); }
    bool setDtr(bool on) override { return inner_.setDtr(on); }

    // Every non-empty frame written: command, parameter, token and number.
    [[nodiscard]] std::vector<Ptl1DecoderState> frames() const
    {
        std::vector<Ptl1DecoderState> decoded;
        // -1 means no '<' seen yet; each later '<' restarts the frame, and a '>' with no opening
        // before it is ignored.
        qsizetype start = -1;
        for (qsizetype i = 0; i < written.size(); ++i) {
            // An empty "<>" pair (i - start == 1) is passed over without decoding.
            if (written[i] == '<')
                start = i;
            else if (written[i] == '>' && start >= 0 && i - start > 1) {
                // A fresh decoder per frame keeps one frame's state from leaking into the next;
                // the slice includes both delimiters.
                Ptl1Decoder decoder;
                decoder.decode(QByteArrayView(written).sliced(start, i - start + 1));
                decoded.push_back(decoder.state());
                start = -1;
            }
        }
        return decoded;
    }

    // Everything the session wrote, in order and never cleared, so raw byte-stream output can be
    // searched too.
    QByteArray written;

private:
    Port &inner_;
};

class FirmwareUploadTest : public TransferFixture {
protected:
    // The tapped session works on the fixture's job, so chooseFile's job.firmware is what it
    // uploads.
    FirmwareUploadTest() { tapped.setJob(&job); }

    // ASSERT_TRUE here leaves only this helper on failure; the calling test goes on with the old
    // job.firmware.
    void chooseFile(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // The full path goes to firmwareTargetFromName, whose parsing ignores the directory part.
        job.firmware = {path, firmwareTargetFromName(path)};
    }
    // Switches and settings are pushed on every call, so changes made in a test body just before
    // take effect. The result is 1 on success and 0 on failure.
    int upload()
    {
        module_->setTransferSwitches(switches);
        module_->setLoaderSettings(settings);
        return tapped.talkToDevice(LinkAction::UploadFirmware);
    }

    QTemporaryDir dir;
    // Must be declared before tapped, which is built on it; the fixture's port, clock, log, view,
    // passwords and memory are passed in by reference.
    TappedPort tap{port};
    CommSession tapped{tap, clock, log, view, passwords, memory};
};

TEST_F(FirmwareUploadTest, FramedUploadSendsTwoHundredFortyBlocksAndCloses)
{
    const QByteArray full = pattern(kFirmwareImageCapacity, 5);
    chooseFile("LUPO_v03.05_1200_09.bin", scrambleFirmware(full));
    ASSERT_EQ(upload(), 1) << lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(module_->memories().firmware, full);
    EXPECT_TRUE(module_->memories().firmwareInstalled);
    EXPECT_TRUE(hasLine(QStringLiteral("     Wgrywany firmware : 03.05 f09")));
    EXPECT_TRUE(hasLine(QStringLiteral(" Wielkość bloku danych : 30720 Bytes")));
    EXPECT_TRUE(hasLine(QStringLiteral("                  INFO : Aktualizacja zakończona pomyślnie!")));

    std::vector<Ptl1DecoderState> frames = tap.frames();
    // One enter frame, one frame per block, one end frame; any other frame written would change
    // the count.
    ASSERT_EQ(frames.size(), 1u + kFirmwareBlockCount + 1u);
    EXPECT_EQ(frames.front().command, kPtl1FirmwareEnter);
    for (int block = 0; block < kFirmwareBlockCount; ++block) {
        const Ptl1DecoderState &frame = frames[1 + block];
        EXPECT_EQ(frame.command, kPtl1FirmwareBlock);
        // Block tokens count from 1.
        EXPECT_EQ(frame.token, block + 1);
        // The address packs the block index in the high 16 bits and the block size in the low
        // bits, e.g. block 2 gives 2 << 16 | kFirmwareBlockSize.
        EXPECT_EQ(frame.address, static_cast<quint32>(block << 16 | kFirmwareBlockSize));
    }
    EXPECT_EQ(frames.back().command, kPtl1FirmwareEnd);
    EXPECT_EQ(frames.back().token, kFirmwareEndToken);
}

// The plain image is zero-filled to capacity and sent in full, so it overwrites the tail the
// earlier full image left in module memory.
TEST_F(FirmwareUploadTest, PlainFileAfterAFullOneLeavesZerosBeyondIt)
{
    chooseFile("LUPO_v03.05_1200_09.bin", scrambleFirmware(pattern(kFirmwareImageCapacity, 6)));
    ASSERT_EQ(upload(), 1);
    const QByteArray plain = pattern(kFirmwarePlainSize, 7);
    chooseFile("LUPO_v03.06_1200_01.bin", plain);
    ASSERT_EQ(upload(), 1);
    EXPECT_EQ(module_->memories().firmware, plain + QByteArray(kFirmwareImageCapacity - kFirmwarePlainSize, '\0'));
}

TEST_F(FirmwareUploadTest, ARefusedBlockStartsTheUploadAgain)
{
    // The module refuses one block, the seventeenth page, once; the session starts over and the
    // second attempt succeeds with the same content.
    switches.refusePage = 17;
    switches.refuseTimes = 1;
    chooseFile("LUPO_v03.05_1200_09.bin", pattern(kFirmwarePlainSize, 8));
    EXPECT_EQ(upload(), 1);
    EXPECT_EQ(tapped.attemptsMade(), 2);
    EXPECT_EQ(module_->memories().firmware.left(kFirmwarePlainSize), pattern(kFirmwarePlainSize, 8));
}

// The name's 1100 becomes platform 110 against the device's 120. The upload is refused before any
// block is sent, with no retry, and the installed firmware stays.
TEST_F(FirmwareUploadTest, AFileForAnotherPlatformIsRefusedOnce)
{
    chooseFile("ZEFI_v03.05_1100_09.bin", pattern(kFirmwarePlainSize, 9));
    EXPECT_EQ(upload(), 0);
    EXPECT_EQ(errors(), (QStringList{QStringLiteral("Firmware nie jest przeznaczony dla podłączonego urządzenia."),
                                     QStringLiteral("110-file <> device-120"),
                                     QStringLiteral("Sprawdź aktualizacje na www.orvel.pl")}));
    EXPECT_EQ(tapped.attemptsMade(), 1);
    EXPECT_TRUE(module_->memories().firmwareInstalled);
}

TEST_F(FirmwareUploadTest, ByteStreamUploadSendsTwoDigitsPerByteAndChecksTheEcho)
{
    useByteStream();
    const QByteArray plain = pattern(kFirmwarePlainSize, 10);
    chooseFile("LUPO_v03.05_1200_09.bin", plain);
    ASSERT_EQ(upload(), 1) << lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(module_->memories().firmware.left(kFirmwarePlainSize), plain);
    EXPECT_TRUE(hasLine(QStringLiteral("                  INFO : Aktualizacja zakończona pomyślnie!")));
    // Each byte goes out as two characters built from '0' plus a nibble. The first byte of
    // pattern(..., 10) is 70 (0x46), so "5B4" must appear.
    EXPECT_TRUE(tap.written.contains(QByteArray("5B") + char(0x30 + (quint8(plain[0]) >> 4))));
    // The stream closes with "EEZ" and a carriage return.
    EXPECT_TRUE(tap.written.endsWith("EEZ\r"));
}

// The module echoes the complement of the third byte. The log shows it as index 2, and unlike a
// refused block the upload is not retried.
TEST_F(FirmwareUploadTest, AWrongEchoEndsTheByteStreamUpload)
{
    useByteStream();
    switches.echoFault = TransferSwitches::EchoFault::Wrong;
    switches.echoFaultAt = 3;
    const QByteArray plain = pattern(kFirmwarePlainSize, 11);
    chooseFile("LUPO_v03.05_1200_09.bin", plain);
    EXPECT_EQ(upload(), 0);
    const quint8 sent = static_cast<quint8>(plain[2]);
    // Sent value and received complement are printed as decimal numbers.
    EXPECT_TRUE(hasLine(QStringLiteral("[2] %1 <> %2").arg(sent).arg(sent ^ 0xFF)));
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Błąd transmisji, spróbuj jeszcze raz.")});
    EXPECT_EQ(tapped.attemptsMade(), 1);
}

// An oversized file stops at analysis, before anything is written to the module.
TEST_F(FirmwareUploadTest, AnOversizedFileIsRefusedWithTheAnalysisError)
{
    chooseFile("LUPO_v03.05_1200_09.bin", pattern(kFirmwareFileLimit + 1, 12));
    EXPECT_EQ(upload(), 0);
    EXPECT_TRUE(errors().contains(QStringLiteral("Błąd analizy pliku z firmware")));
    EXPECT_TRUE(module_->memories().firmwareInstalled);
}

// With a password set in the settings, clearing is still expected to carry the fixed digits "9152"
// rather than the stored "4321", with token 0.
TEST_F(FirmwareUploadTest, ClearingOnAFramedModuleSendsTheDefaultPassword)
{
    settings.identity.passwordSet = 'V';
    settings.identity.password = "4321";
    module_->setLoaderSettings(settings);
    EXPECT_EQ(tapped.talkToDevice(LinkAction::ClearPassword), 1);
    const std::vector<Ptl1DecoderState> frames = tap.frames();
    const auto clear = std::find_if(frames.begin(), frames.end(),
                                    [](const Ptl1DecoderState &frame) { return frame.command == kPtl1ClearPassword; });
    ASSERT_NE(clear, frames.end());
    EXPECT_EQ(clear->token, 0);
    // The four digits sit right after the PTL1 header in the decoded frame.
    EXPECT_EQ(clear->decoded.mid(kPtl1HeaderSize, 4), QByteArray("9152"));
    EXPECT_TRUE(hasLine(QStringLiteral("                  INFO : Urządzenie zostało wyczyszczone z hasła i danych")));
}

}  // namespace
