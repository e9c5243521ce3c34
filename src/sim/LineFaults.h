#pragma once

#include <QtGlobal>

namespace kavdex {

// Faults of the line between the PC and the module, played on the answers of an operation (the
// exchange after the identification: a transfer, an upload, the counters, the modem passage).
enum class LineFault {
    None,
    DroppedByte,         // one byte from the middle of the answer is lost
    BadChecksumOnce,     // the answer arrives with a wrong checksum, once
    BadChecksumAlways,   // this and every later answer has a wrong checksum
    Stall,               // the module falls silent until its next reset
    LateReply,           // the answer comes after every time limit of the program has passed
    DuplicatedReply,     // the answer arrives twice
    GarbageBeforeFrame,  // noise on the line just before the answer
    HangUpMidRead,       // the line goes away while the program waits for the answer
    HangUpMidWrite,      // the line goes away as the program writes its next request
};

struct LineFaults {
    LineFault fault = LineFault::None;
    // Which answer of the operation the fault strikes, counted from 1 after each reset: the
    // log-in of a framed transfer is answer 1, its first page answer 2.
    int atAnswer = 1;
};

// A late answer is due this long after it would have been: longer than any wait of the program.
inline constexpr qint64 kLateReplyMs = 31000;
// What a noisy line puts before the answer; none of the bytes marks a frame.
inline constexpr char kLineGarbage[] = "\x00\xFF#?\x7F";
inline constexpr int kLineGarbageSize = 5;

}  // namespace kavdex
