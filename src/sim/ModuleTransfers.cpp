/*
 * Routes each byte from the PC to a framed peer or a byte-stream peer, chosen by the module's
 * stage and the protocol that stage speaks. Entering the loader or the firmware resets both peers,
 * so no half-received exchange carries across a stage change.
 */
#include "sim/ModuleTransfers.h"

namespace kavdex {

ModuleTransfers::ModuleTransfers(ModuleMemories &memories, TransferSwitches &switches)
    : framed_(memories, switches, modem_), bytes_(memories, switches)
{
}

void ModuleTransfers::enterLoader(bool framedLoader)
{
    framed_.reset();
    bytes_.reset();
    // Only a reset powers the modem up; entering the firmware leaves it as it is.
    modem_.powerUp();
    framedLoader_ = framedLoader;
    inFirmware_ = false;
}

void ModuleTransfers::enterFirmware(bool framedFirmware)
{
    framed_.reset();
    bytes_.reset();
    framedFirmware_ = framedFirmware;
    inFirmware_ = true;
}

bool ModuleTransfers::busyInLoader() const
{
    return !inFirmware_ && (framedLoader_ ? framed_.inFrame() : bytes_.uploading());
}

QByteArray ModuleTransfers::feed(char byte)
{
    const bool framed = inFirmware_ ? framedFirmware_ : framedLoader_;
    // The counter service speaks byte stream whatever the firmware's protocol.
    if (framed && !bytes_.serviceOpen())
        return framed_.feed(byte, !inFirmware_).value_or(QByteArray());
    return bytes_.feed(byte, !inFirmware_);
}

}  // namespace kavdex
