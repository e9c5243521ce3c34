#pragma once

#include "link/FirmwareImage.h"
#include "link/SmsRequest.h"

#include <QString>

#include <array>
#include <atomic>
#include <span>

namespace kavdex {

inline constexpr int kCounterCount = 5;

// What the window that starts a session hands to the transfers, and what they hand back.
// The buffers belong to the caller; a read leaves whatever arrived before a failure in them.
struct TransferJob {
    std::span<char> image;      // ConfigImage: every read but the phone base lands here from offset 0
    std::span<char> phoneBase;  // PhoneBase
    // The old-protocol block size: how many bytes a byte-stream transfer moves.
    int blockSize = 0;
    bool verify = true;    // cbVerify: compare the echo of byte-stream writes
    bool qebMode = false;  // the QEB family keeps its events in the large memory
    // The counter edits: written by action 8, replaced by action 7 only when all 20 bytes came.
    std::array<QString, kCounterCount> counters;
    FirmwareSource firmware;
    SmsRequest sms;  // the modem session's PIN, number and text
    // Set from another thread ("Przerwij", Ctrl+C); honoured between two pages or blocks.
    std::atomic<bool> stopRequested = false;
    // How far the running transfer is, in bytes, for the rate and the time left.
    std::atomic<qint64> bytesDone = 0;
    std::atomic<qint64> bytesTotal = 0;

    // A fresh session: no stop asked for, nothing moved yet.
    void restart()
    {
        stopRequested = false;
        bytesDone = 0;
        bytesTotal = 0;
    }
};

}  // namespace kavdex
