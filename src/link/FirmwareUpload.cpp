/*
 * Sends a firmware file to a module that is still in its loader. uploadFirmware loads the image
 * through loadImage and checks that its platform matches the connected device. It then rounds the
 * size up to a multiple of kImageRounding and chooses a path by the device's loaderProtocol. The
 * framed path sends an enter request, then a fixed number of blocks, each carrying a rising token
 * and acknowledged by the decoder, and always ends with an end request. The byte stream sends each
 * byte as two characters and requires the module to echo it back. Both paths report Done, Failed
 * or Retry to the caller.
 */
#include "link/FirmwareUpload.h"

#include "base/TickClock.h"
#include "link/Identification.h"
#include "link/LinkPrimitives.h"
#include "link/MakerWebAddress.h"
#include "link/PageTransfer.h"
#include "link/Ptl1Reports.h"
#include "link/SessionContext.h"
#include "link/SessionView.h"
#include "link/TransferJob.h"

namespace kavdex {
namespace {

// Both paths show this text as an INFO line when they finish successfully.
constexpr char kFirmwareUploadedText[] = "Aktualizacja zakończona pomyślnie!";
// The image size is rounded up to a multiple of this: 1000 bytes becomes (1000 + 255) / 256 * 256
// = 1024.
constexpr int kImageRounding = 256;
// Pauses in milliseconds, taken on the link's clock, before and after the byte stream's end mark.
constexpr int kBeforeEndMarkMs = 10;
constexpr int kAfterEndMarkMs = 300;

// An empty file name yields an empty image, not nothing, so uploadFirmware later rejects it
// through its size check. An unusable file reports an error. A read failure clears the file name,
// which the window then copies back and forgets. Both failures return nothing, and uploadFirmware
// turns that into Retry.
std::optional<FirmwareImage> loadImage(SessionContext &context, FirmwareSource &source)
{
    FirmwareImage image;
    if (source.fileName.isEmpty())
        return image;
    switch (loadFirmwareFile(source.fileName, &image)) {
    case FirmwareLoadError::None:
        return image;
    case FirmwareLoadError::Unusable:
        context.error(QStringLiteral("Błąd analizy pliku z firmware"));
        return std::nullopt;
    case FirmwareLoadError::ReadFailed:
        source.fileName.clear();
        context.log.addLine(QStringLiteral("Problem z wczytaniem pliku."));
        return std::nullopt;
    }
    // Reached only by a load result outside the listed cases.
    return std::nullopt;
}

// Logs each line of the block report that is built from the decoder's state; it is called when a
// block's answer is not accepted.
void writeBlockReport(SessionContext &context)
{
    for (const QString &line : ptl1FirmwareBlockReport(context.decoder.state(), context.errorContext()))
        context.log.addLine(line);
}

// maximum is the rounded image size and is used only for the progress bar. The loop always walks
// kFirmwareBlockCount blocks of kFirmwareBlockSize bytes, whatever the image size.
OperationResult uploadFramed(SessionContext &context, const FirmwareImage &image, int maximum)
{
    LinkPrimitives &link = context.link;
    context.sendRequest(
        Ptl1Frame::request(kPtl1EscapedBinary, kPtl1TypeNoAnswer, 0, kPtl1FirmwareEnter, kPtl1FirmwareParameter, 0, 0));
    // The counter is incremented before each block is sent, so block 0 carries token 1, block 1
    // token 2, and so on.
    context.tokenCounter = 0;
    OperationResult result = OperationResult::Done;
    for (int block = 0; block < kFirmwareBlockCount; ++block) {
        // A stop ends the loop as Failed, but the end request below is still sent.
        if (stopRequested(context)) {
            result = OperationResult::Failed;
            break;
        }
        ++context.tokenCounter;
        const QByteArrayView data(image.bytes.constData() + block * kFirmwareBlockSize, kFirmwareBlockSize);
        // The link is purged before the block goes out and the received data is cleared after it,
        // so the wait below looks only at what arrives for this block.
        link.purge();
        context.sendRequest(Ptl1Frame::request(kPtl1EscapedBinary, kPtl1TypeRequest, context.tokenCounter,
                                               kPtl1FirmwareBlock, kPtl1FirmwareParameter, static_cast<quint16>(block),
                                               kFirmwareBlockSize, data));
        link.clearReceived();
        // Every 8th block moves the bar, clamped to maximum: block 0 shows 128 and block 8 shows
        // 1152.
        if (block % kFirmwareProgressBlocks == 0)
            context.view.setProgress(std::min(block * kFirmwareBlockSize + kFirmwareBlockSize, maximum), maximum);
        reportBytes(context, block * kFirmwareBlockSize, kFirmwareImageCapacity);
        // No frame end within the default wait counts as a hard failure, not a retry.
        if (!link.waitFor(kFrameEnd, kDefaultWaitTicks)) {
            context.error(QStringLiteral("Timeout podczas transmisji !!! "));
            result = OperationResult::Failed;
            break;
        }
        context.decodeReceived(true);
        // The answer must carry this block's token; any other answer logs the block report and
        // asks for a retry of the whole upload.
        if (!context.decoder.accept(context.tokenCounter)) {
            writeBlockReport(context);
            result = OperationResult::Retry;
            break;
        }
    }
    // The end request goes out on every exit from the loop, always with token kFirmwareEndToken.
    context.sendRequest(Ptl1Frame::request(kPtl1EscapedBinary, kPtl1TypeRequest, kFirmwareEndToken, kPtl1FirmwareEnd,
                                           kPtl1FirmwareParameter, 0, 0));
    if (result == OperationResult::Done) {
        link.clearReceived();
        // Without the loader's confirmation the whole upload is tried again.
        if (!link.waitFor(kFrameEnd, kDefaultWaitTicks))
            result = OperationResult::Retry;
        else
            context.info(QStringLiteral("INFO"), QString::fromUtf8(kFirmwareUploadedText));
    }
    // The bar is filled whatever the result.
    context.view.setProgress(maximum, maximum);
    return result;
}

// size is the rounded image size. There is no retry on this path: every error returns Failed.
OperationResult uploadByteStream(SessionContext &context, const FirmwareImage &image, int size)
{
    LinkPrimitives &link = context.link;
    // The start sequence is one byte equal to the device's responseTime, followed by
    // kFirmwareStreamStart.
    QByteArray start(1, context.device.responseTime);
    start.append(kFirmwareStreamStart);
    link.ComWriteStr(start);
    for (int i = 0; i < size; ++i) {
        // Stops are checked only on block boundaries, at i = 0, 128, 256 and so on.
        if (i % kFirmwareBlockSize == 0 && stopRequested(context))
            return OperationResult::Failed;
        const quint8 value = static_cast<quint8>(image.bytes.at(i));
        // The high nibble is sent first, then the low one, each added to kFirmwareStreamDigitBase.
        // Byte 0x3A goes out as base + 3, then base + 10.
        const char digits[2] = {static_cast<char>(kFirmwareStreamDigitBase + (value >> 4)),
                                static_cast<char>(kFirmwareStreamDigitBase + (value & 0x0F))};
        link.ComWriteStr(QByteArrayView(digits, 2));
        // The module answers with the byte's value. An empty read is a timeout.
        const std::optional<quint8> echo = link.readCom();
        if (!echo) {
            context.error(QStringLiteral("Timeout podczas transmisji !!!"));
            context.error(QStringLiteral("Błąd transmisji, spróbuj jeszcze raz."));
            return OperationResult::Failed;
        }
        if (*echo != value) {
            // The log line holds the index, the value sent and the value echoed.
            context.log.addLine(QStringLiteral("[%1] %2 <> %3").arg(i).arg(value).arg(*echo));
            context.error(QStringLiteral("Błąd transmisji, spróbuj jeszcze raz."));
            return OperationResult::Failed;
        }
        // For a size of 512, the progress is updated at 0, 128, 256, 384 and 511.
        if (i % kFirmwareBlockSize == 0 || i == size - 1) {
            context.view.setProgress(i, size);
            reportBytes(context, i, size);
        }
    }
    // Nothing is read back after the end mark; success is reported once the mark is written.
    link.clock().sleepMs(kBeforeEndMarkMs);
    link.ComWriteStr(kFirmwareStreamEnd);
    context.info(QStringLiteral("INFO"), QString::fromUtf8(kFirmwareUploadedText));
    link.clock().sleepMs(kAfterEndMarkMs);
    return OperationResult::Done;
}

}  // namespace

// Checks run in this order: a job exists, the file loads, the platform matches, the size is
// non-zero. Only then is the path chosen.
OperationResult uploadFirmware(SessionContext &context)
{
    if (context.job == nullptr) {
        context.error(QStringLiteral("Nie wybrano pliku do załadowania lub plik jest pusty"));
        return OperationResult::Failed;
    }
    FirmwareSource &source = context.job->firmware;
    const std::optional<FirmwareImage> image = loadImage(context, source);
    // A file that cannot be read or parsed makes the session ask for a retry rather than fail.
    if (!image)
        return OperationResult::Retry;
    const int devicePlatform = context.device.platformCode;
    if (source.target.platform != devicePlatform) {
        context.error(QStringLiteral("Firmware nie jest przeznaczony dla podłączonego urządzenia."));
        context.error(QStringLiteral("%1-file <> device-%2").arg(source.target.platform).arg(devicePlatform));
        context.error(QStringLiteral("Sprawdź aktualizacje na ") + QString::fromLatin1(kMakerWebAddress));
        return OperationResult::Failed;
    }
    context.info(QStringLiteral("Wgrywany firmware"), firmwareVersionText(source.target.version));
    context.info(QStringLiteral("Wielkość bloku danych"), QString::number(image->size) + QStringLiteral(" Bytes"));
    // The flag is set before the size check and the transfer, so it stays set even if either of
    // them fails.
    context.firmwareUploaded = true;
    // 1 byte rounds to 256 and 0 bytes stays 0, which the next check rejects.
    const int size = (image->size + kImageRounding - 1) / kImageRounding * kImageRounding;
    if (size < 1) {
        context.error(QStringLiteral("Nie wybrano pliku do załadowania lub plik jest pusty"));
        return OperationResult::Failed;
    }
    context.link.purge();
    context.view.setProgress(0, size);
    // Any loaderProtocol value other than kLoaderFramed takes the byte stream path.
    if (context.device.loaderProtocol == kLoaderFramed)
        return uploadFramed(context, *image, size);
    return uploadByteStream(context, *image, size);
}

}  // namespace kavdex
