#include "sim/FramedTransferPeer.h"

#include "link/FirmwareUpload.h"
#include "link/ModemProtocol.h"
#include "link/PasswordClearing.h"
#include "link/Ptl1Status.h"
#include "link/TransferPlans.h"
#include "sim/ModuleMemories.h"
#include "sim/TransferSwitches.h"
#include "sim/VirtualModem.h"

namespace kavdex {
namespace {

constexpr quint8 kLogIn = 0x03;
constexpr quint8 kStatusNotLoggedIn = 131;
constexpr quint8 kStatusUnknownCommand = 129;
constexpr quint8 kStatusWrongCommand = 130;
constexpr quint8 kStatusWhileRead = 133;
constexpr quint8 kStatusWrongPage = 134;
constexpr quint8 kStatusWrongPageSize = 135;
constexpr quint8 kStatusFrameCrc = 3;

int pageOf(const Ptl1DecoderState &request) { return static_cast<int>(request.address >> 16); }
int sizeOf(const Ptl1DecoderState &request) { return static_cast<int>(request.address & 0xFFFF); }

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
    if (byte == '<') {
        frame_ = QByteArray(1, byte);
        inFrame_ = true;
        return std::nullopt;
    }
    if (!inFrame_)
        return std::nullopt;
    frame_.append(byte);
    if (byte != '>')
        return std::nullopt;
    inFrame_ = false;
    // "<>" only clears the receiver.
    if (frame_.size() <= 2)
        return std::nullopt;
    decoder_.decode(frame_);
    const Ptl1DecoderState &request = decoder_.state();
    // A command for the modem gets no frame back: the module echoes it, the modem answers in lines.
    if (!inLoader && request.error == Ptl1Error::None && request.command == kPtl1ModemCommand) {
        if (!modem_.inModemMode())
            return std::nullopt;
        return modem_.pass(dataOf(request));
    }
    std::optional<Answer> answer;
    if (request.error != Ptl1Error::None)
        answer = Answer{kStatusFrameCrc, {}};
    else
        answer = inLoader ? loaderCommand(request) : firmwareCommand(request);
    if (!answer)
        return std::nullopt;
    QByteArray reply = Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, request.token, request.command,
                                          request.parameter, static_cast<quint16>(pageOf(request)),
                                          static_cast<quint16>(sizeOf(request)), answer->data);
    reply[4] = static_cast<char>(answer->status);
    return Ptl1Frame::encode(reply);
}

bool FramedTransferPeer::silent(int page) const { return page == switches_.silentPage; }

bool FramedTransferPeer::refuse(int page)
{
    if (page != switches_.refusePage || switches_.refuseTimes <= 0)
        return false;
    --switches_.refuseTimes;
    return true;
}

std::optional<FramedTransferPeer::Answer> FramedTransferPeer::loaderCommand(const Ptl1DecoderState &request)
{
    if (request.parameter != kPtl1FirmwareParameter)
        return Answer{kStatusUnknownCommand, {}};
    switch (request.command) {
    case kPtl1FirmwareEnter:
        // The old firmware is gone from here on, whatever happens to the upload.
        loading_ = true;
        staged_ = QByteArray(ModuleMemories::kFirmwareSize, '\0');
        blocksReceived_ = 0;
        memories_.firmwareInstalled = false;
        return std::nullopt;
    case kPtl1FirmwareBlock: {
        const int block = pageOf(request);
        if (silent(block))
            return std::nullopt;
        if (refuse(block))
            return Answer{kStatusWhileRead, {}};
        const QByteArray data = dataOf(request);
        if (!loading_ || block >= kFirmwareBlockCount || data.size() != kFirmwareBlockSize)
            return Answer{kStatusWrongCommand, {}};
        staged_.replace(block * kFirmwareBlockSize, kFirmwareBlockSize, data);
        ++blocksReceived_;
        return Answer{};
    }
    case kPtl1FirmwareEnd:
        if (loading_ && blocksReceived_ >= kFirmwareBlockCount) {
            memories_.firmware = staged_;
            memories_.firmwareInstalled = true;
        }
        loading_ = false;
        return Answer{};
    default:
        return Answer{kStatusUnknownCommand, {}};
    }
}

std::optional<FramedTransferPeer::Answer> FramedTransferPeer::firmwareCommand(const Ptl1DecoderState &request)
{
    switch (request.command) {
    case kLogIn: {
        const bool matches = !memories_.passwordSet || dataOf(request) == memories_.password;
        loggedIn_ = matches && !switches_.wrongPassword;
        return Answer{static_cast<quint8>(loggedIn_ ? 0 : kPtl1StatusWrongPassword), {}};
    }
    case kPtl1EnterModem:
        modem_.enterModemMode();
        return Answer{};
    case kPtl1ClearPassword:
        memories_.clearPasswordAndData();
        loggedIn_ = false;
        return Answer{};
    case kPtl1WritePage:
    case kPtl1ReadPage:
        if (!loggedIn_)
            return Answer{kStatusNotLoggedIn, {}};
        if (silent(pageOf(request)))
            return std::nullopt;
        if (refuse(pageOf(request)))
            return Answer{kStatusWhileRead, {}};
        return page(request, memories_.external, request.command == kPtl1WritePage);
    case kPtl1ReadRawPage:
        // The service reads of the raw memories need no log-in.
        if (silent(pageOf(request)))
            return std::nullopt;
        if (refuse(pageOf(request)))
            return Answer{kStatusWhileRead, {}};
        return page(request, request.parameter == kPtl1InternalParameter ? memories_.internal : memories_.external,
                    false);
    case kPtl1Activate:
        if (!loggedIn_)
            return Answer{kStatusNotLoggedIn, {}};
        memories_.configured = true;
        return Answer{};
    default:
        return Answer{kStatusUnknownCommand, {}};
    }
}

FramedTransferPeer::Answer FramedTransferPeer::page(const Ptl1DecoderState &request, QByteArray &memory, bool writes)
{
    const qsizetype size = sizeOf(request);
    const qsizetype offset = static_cast<qsizetype>(pageOf(request)) * size;
    if (size == 0 || offset + size > memory.size())
        return Answer{kStatusWrongPage, {}};
    if (!writes)
        return Answer{0, memory.mid(offset, size)};
    const QByteArray data = dataOf(request);
    if (data.size() != size)
        return Answer{kStatusWrongPageSize, {}};
    memory.replace(offset, size, data);
    return Answer{};
}

}  // namespace kavdex
