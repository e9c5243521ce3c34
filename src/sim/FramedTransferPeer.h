#pragma once

#include "link/Ptl1Frame.h"

#include <QByteArray>

#include <optional>

namespace kavdex {

struct ModuleMemories;
class VirtualModem;
struct TransferSwitches;

// The module's side of the framed exchanges: the loader's firmware upload, and the firmware's
// log-in, memory pages, activation, password clearing and the modem passage. Fed byte by byte; a complete frame
// gives its answer in wire form.
class FramedTransferPeer {
public:
    FramedTransferPeer(ModuleMemories &memories, TransferSwitches &switches, VirtualModem &modem);

    // A reset: the frame in progress and the log-in are forgotten.
    void reset();
    [[nodiscard]] std::optional<QByteArray> feed(char byte, bool inLoader);
    [[nodiscard]] bool loggedIn() const { return loggedIn_; }
    [[nodiscard]] bool inFrame() const { return inFrame_; }

private:
    struct Answer {
        Ptl1Status status = Ptl1Status::NoError;
        QByteArray data;
    };

    [[nodiscard]] std::optional<Answer> loaderCommand(const Ptl1DecoderState &request);
    [[nodiscard]] std::optional<Answer> firmwareCommand(const Ptl1DecoderState &request);
    [[nodiscard]] Answer page(const Ptl1DecoderState &request, QByteArray &memory, bool writes);
    // True for a page the switches keep from being answered or accepted this time.
    [[nodiscard]] bool silent(int page) const;
    [[nodiscard]] bool refuse(int page);

    ModuleMemories &memories_;
    TransferSwitches &switches_;
    VirtualModem &modem_;
    Ptl1Decoder decoder_;
    QByteArray frame_;
    bool inFrame_ = false;
    bool loggedIn_ = false;
    bool loading_ = false;
    QByteArray staged_;
    int blocksReceived_ = 0;
};

}  // namespace kavdex
