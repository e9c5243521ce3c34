#include "link/LinkOperations.h"

#include <array>

namespace kavdex {
namespace {

using enum OperationStage;

// Indexed by the action code. Transfers that this build does not carry yet have no function;
// the session then reports the operation as unavailable.
const std::array<LinkOperations, kLinkActionCount> kOperations{{
    {None, false, nullptr, nullptr},        // 0 firmware version
    {InLoader, false, nullptr, nullptr},    // 1 firmware upload, file asked for
    {InLoader, false, nullptr, nullptr},    // 2 firmware upload
    {ByProtocol, true, nullptr, nullptr},   // 3 configuration write
    {ByProtocol, true, nullptr, nullptr},   // 4 configuration read
    {ByProtocol, false, nullptr, nullptr},  // 5 password clearing
    {ByProtocol, true, nullptr, nullptr},   // 6 event buffer read
    {ByteStream, false, nullptr, nullptr},  // 7 counters read
    {ByteStream, false, nullptr, nullptr},  // 8 counters write
    {ByProtocol, true, nullptr, nullptr},   // 9 phone base read
    {ByProtocol, true, nullptr, nullptr},   // 10 phone base write
    {Modem, false, nullptr, nullptr},       // 11 modem mode
    {ByProtocol, true, nullptr, nullptr},   // 12 internal memory read
    {ByProtocol, true, nullptr, nullptr},   // 13 external memory read
}};

}  // namespace

const LinkOperations &linkOperations(LinkAction action)
{
    return kOperations.at(static_cast<size_t>(action));
}

}  // namespace kavdex
