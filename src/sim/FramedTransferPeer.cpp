/*
 * Plays the module's side of the framed PTL1 exchanges. feed collects bytes from a frame start to
 * a frame end, decodes them with decoder_, and passes the request to the modem, to the loader
 * commands or to the firmware commands. Each Answer becomes a reply frame that repeats the
 * request's token, command, parameter, page and size, with the answer's status written into it.
 * The log-in and an upload in progress carry over from frame to frame until reset.
 * TransferSwitches can keep chosen pages silent or refuse them a set number of times.
 */
#include "sim/FramedTransferPeer.h"

#include "link/FirmwareUpload.h"
#include "link/ModemProtocol.h"
#include "link/Ptl1Protocol.h"
#include "sim/ModuleMemories.h"
#include "sim/SimLogging.h"
#include "sim/TransferSwitches.h"
#include "sim/VirtualModem.h"

namespace kavdex {
namespace {

// `address` packs the page into the upper 16 bits and the size into the lower: 0x00030080 gives
// page 3 and size 128.
int pageOf(const Ptl1DecoderState &request)
{
    return static_cast<int>(request.address >> 16);
}
int sizeOf(const Ptl1DecoderState &request)
{
    return static_cast<int>(request.address & 0xFFFF);
}

QByteArray dataOf(const Ptl1DecoderState &request)
{
    // Header before, checksum after.
    return request.decoded.mid(kPtl1HeaderSize, request.decoded.size() - kPtl1HeaderSize - 1);
}

}  // namespace

FramedTransferPeer::FramedTransferPeer(ModuleMemories &memories, TransferSwitches &switches, VirtualModem &modem)
    : memories_(memories), switches_(switches), modem_(modem)
{
}

void FramedTransferPeer::reset()
{
    frame_.clear();
    inFrame_ = false;
    loggedIn_ = false;
    loading_ = false;
}

std::optional<QByteArray> FramedTransferPeer::feed(char byte, bool inLoader)
{
    // A start byte always restarts the frame and drops any partial one.
    if (byte == kFrameStart) {
        frame_ = QByteArray(1, byte);
        inFrame_ = true;
        return std::nullopt;
    }
    // Bytes outside a frame are ignored.
    if (!inFrame_)
        return std::nullopt;
    frame_.append(byte);
    if (byte != kFrameEnd)
        return std::nullopt;
    inFrame_ = false;
    // The empty frame only clears the receiver.
    if (frame_ == kEmptyFrame)
        return std::nullopt;
    decoder_.decode(frame_);
    const Ptl1DecoderState &request = decoder_.state();
    // A command for the modem gets no frame back: the module echoes it, the modem answers in lines.
    if (!inLoader && request.error == Ptl1Error::None && request.command == kPtl1ModemCommand) {
        // Outside modem mode the modem command is dropped without any reply.
        if (!modem_.inModemMode())
            return std::nullopt;
        return modem_.pass(dataOf(request));
    }
    std::optional<Answer> answer;
    // Any decoding error is answered with FrameCrc, whatever the command or phase.
    if (request.error != Ptl1Error::None)
        answer = Answer{Ptl1Status::FrameCrc, {}};
    else
        answer = inLoader ? loaderCommand(request) : firmwareCommand(request);
    qCDebug(lcSim).noquote() << (inLoader ? "loader" : "firmware") << "command" << Qt::hex << request.command
                             << "parameter" << request.parameter << Qt::dec << "page" << pageOf(request) << "answer"
                             << (answer ? Ptl1StatusName(statusByte(answer->status)) : QStringLiteral("none"));
    // No answer means no reply at all, so the PC has to time out.
    if (!answer)
        return std::nullopt;
    QByteArray reply =
        Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, request.token, request.command, request.parameter,
                           static_cast<quint16>(pageOf(request)), static_cast<quint16>(sizeOf(request)), answer->data);
    // The status byte is written straight into the built frame before encoding.
    reply[kPtl1StatusOffset] = static_cast<char>(statusByte(answer->status));
    return Ptl1Frame::encode(reply);
}

bool FramedTransferPeer::silent(int page) const
{
    return page == switches_.silentPage;
}

bool FramedTransferPeer::refuse(int page)
{
    // Each refusal uses up one of refuseTimes: with 2, the first two tries get WhileRead and the
    // third is served.
    if (page != switches_.refusePage || switches_.refuseTimes <= 0)
        return false;
    --switches_.refuseTimes;
    return true;
}

std::optional<FramedTransferPeer::Answer> FramedTransferPeer::loaderCommand(const Ptl1DecoderState &request)
{
    // Every loader command must carry the firmware parameter.
    if (request.parameter != kPtl1FirmwareParameter)
        return Answer{Ptl1Status::CommandUnknown, {}};
    switch (request.command) {
    case kPtl1FirmwareEnter:
        // The old firmware is gone from here on, whatever happens to the upload.
        loading_ = true;
        staged_ = QByteArray(kFirmwareMemorySize, '\0');
        blocksReceived_ = 0;
        memories_.firmwareInstalled = false;
        // Entering the upload gets no reply.
        return std::nullopt;
    case kPtl1FirmwareBlock: {
        const int block = pageOf(request);
        // Silence and refusal are tested before the block is checked for validity.
        if (silent(block))
            return std::nullopt;
        if (refuse(block))
            return Answer{Ptl1Status::WhileRead, {}};
        const QByteArray data = dataOf(request);
        // A block is taken only after entering, with an index inside the memory and exactly one
        // block of data.
        if (!loading_ || block >= kFirmwareBlockCount || data.size() != kFirmwareBlockSize)
            return Answer{Ptl1Status::CommandWrong, {}};
        staged_.replace(block * kFirmwareBlockSize, kFirmwareBlockSize, data);
        ++blocksReceived_;
        return Answer{};
    }
    case kPtl1FirmwareEnd:
        // Installs only after kFirmwareBlockCount accepted blocks; otherwise the memory stays
        // uninstalled, since entering cleared it. The end is always answered with success.
        if (loading_ && blocksReceived_ >= kFirmwareBlockCount) {
            memories_.firmware = staged_;
            memories_.firmwareInstalled = true;
        }
        loading_ = false;
        return Answer{};
    default:
        return Answer{Ptl1Status::CommandUnknown, {}};
    }
}

std::optional<FramedTransferPeer::Answer> FramedTransferPeer::firmwareCommand(const Ptl1DecoderState &request)
{
    switch (request.command) {
    case kPtl1LogIn: {
        // A failed log-in also ends an earlier successful one.
        const bool matches = !memories_.passwordSet || dataOf(request) == memories_.password;
        loggedIn_ = matches && !switches_.wrongPassword;
        return Answer{loggedIn_ ? Ptl1Status::NoError : Ptl1Status::WrongPassword, {}};
    }
    case kPtl1ModemEnter:
        modem_.enterModemMode();
        return Answer{};
    case kPtl1ClearPassword:
        // Clearing the password also logs out.
        memories_.clearPasswordAndData();
        loggedIn_ = false;
        return Answer{};
    case kPtl1WritePage:
    case kPtl1ReadPage:
        if (!loggedIn_)
            return Answer{Ptl1Status::NotLoggedIn, {}};
        if (silent(pageOf(request)))
            return std::nullopt;
        if (refuse(pageOf(request)))
            return Answer{Ptl1Status::WhileRead, {}};
        return page(request, memories_.external, request.command == kPtl1WritePage);
    case kPtl1ReadRawPage:
        // The service reads of the raw memories need no log-in.
        if (silent(pageOf(request)))
            return std::nullopt;
        if (refuse(pageOf(request)))
            return Answer{Ptl1Status::WhileRead, {}};
        // The internal parameter selects the internal memory; raw pages are never written.
        return page(request, request.parameter == kPtl1InternalParameter ? memories_.internal : memories_.external,
                    false);
    case kPtl1Activate:
        if (!loggedIn_)
            return Answer{Ptl1Status::NotLoggedIn, {}};
        // Activation marks the module configured.
        memories_.configured = true;
        return Answer{};
    default:
        return Answer{Ptl1Status::CommandUnknown, {}};
    }
}

FramedTransferPeer::Answer FramedTransferPeer::page(const Ptl1DecoderState &request, QByteArray &memory, bool writes)
{
    const qsizetype size = sizeOf(request);
    // Page 3 with size 128 starts at offset 384; a size of 0 or a page that runs past the memory
    // gets WrongPageNumber.
    const qsizetype offset = static_cast<qsizetype>(pageOf(request)) * size;
    if (size == 0 || offset + size > memory.size())
        return Answer{Ptl1Status::WrongPageNumber, {}};
    if (!writes)
        return Answer{Ptl1Status::NoError, memory.mid(offset, size)};
    const QByteArray data = dataOf(request);
    // A write must carry exactly the page size.
    if (data.size() != size)
        return Answer{Ptl1Status::WrongPageSize, {}};
    memory.replace(offset, size, data);
    return Answer{};
}

}  // namespace kavdex
