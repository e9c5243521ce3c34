#pragma once

#include "sim/ByteStreamPeer.h"
#include "sim/FramedTransferPeer.h"
#include "sim/VirtualModem.h"

#include <QByteArray>

namespace kavdex {

struct ModuleMemories;
struct TransferSwitches;

// The module's side of every transfer, in its loader and in its firmware, framed or byte
// stream as the module speaks, and the modem behind its modem passage.
class ModuleTransfers {
public:
    ModuleTransfers(ModuleMemories &memories, TransferSwitches &switches);

    // A reset: the loader runs again and speaks framed or byte stream.
    void enterLoader(bool framedLoader);
    // The loader was left for a firmware speaking framed or byte stream.
    void enterFirmware(bool framedFirmware);
    // The firmware stayed unaddressed long enough to open its counter service.
    void announceService() { bytes_.announceService(); }
    [[nodiscard]] bool inFirmware() const { return inFirmware_; }
    [[nodiscard]] bool serviceOpen() const { return bytes_.serviceOpen(); }
    [[nodiscard]] VirtualModem &modem() { return modem_; }
    [[nodiscard]] const VirtualModem &modem() const { return modem_; }
    // The loader is in the middle of an upload frame or stream, whose bytes are not its commands.
    [[nodiscard]] bool busyInLoader() const;
    // A frame, a firmware stream or a byte-stream block is being received.
    [[nodiscard]] bool insideExchange() const { return framed_.inFrame() || bytes_.midExchange(); }

    // One byte from the PC; the module's answer, often nothing.
    [[nodiscard]] QByteArray feed(char byte);

private:
    VirtualModem modem_;  // before the peer that passes commands to it
    FramedTransferPeer framed_;
    ByteStreamPeer bytes_;
    bool framedLoader_ = true;
    bool framedFirmware_ = true;
    bool inFirmware_ = false;
};

}  // namespace kavdex
