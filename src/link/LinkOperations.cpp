#include "link/LinkOperations.h"

#include "link/CounterTransfer.h"
#include "link/FirmwareUpload.h"
#include "link/MemoryTransfer.h"
#include "link/ModemSession.h"
#include "link/PasswordClearing.h"

#include <array>

namespace kavdex {
namespace {

using enum OperationStage;

// Indexed by the action code. An action without a function here is reported as unavailable.
const std::array<LinkOperations, kLinkActionCount> kOperations{{
    {None, false, nullptr, nullptr},        // 0 firmware version
    {InLoader, false, nullptr, nullptr, uploadFirmware},  // 1 firmware upload, file asked for
    {InLoader, false, nullptr, nullptr, uploadFirmware},  // 2 firmware upload
    {ByProtocol, true, framedMemoryTransfer, byteStreamMemoryTransfer},   // 3 configuration write
    {ByProtocol, true, framedMemoryTransfer, byteStreamMemoryTransfer},   // 4 configuration read
    {ByProtocol, false, clearPasswordFramed, clearPasswordByteStream},  // 5 password clearing
    {ByProtocol, true, framedMemoryTransfer, byteStreamMemoryTransfer},   // 6 event buffer read
    {ByteStream, false, nullptr, readCounters},                         // 7 counters read
    {ByteStream, false, nullptr, writeCounters},                        // 8 counters write
    {ByProtocol, true, framedMemoryTransfer, byteStreamMemoryTransfer},   // 9 phone base read
    {ByProtocol, true, framedMemoryTransfer, byteStreamMemoryTransfer},   // 10 phone base write
    {Modem, false, nullptr, nullptr, sendSmsThroughModule},  // 11 modem mode
    {ByProtocol, true, framedMemoryTransfer, byteStreamMemoryTransfer},   // 12 internal memory read
    {ByProtocol, true, framedMemoryTransfer, byteStreamMemoryTransfer},   // 13 external memory read
}};

}  // namespace

const LinkOperations &linkOperations(LinkAction action)
{
    return kOperations.at(static_cast<size_t>(action));
}

}  // namespace kavdex
