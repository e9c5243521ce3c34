#pragma once

#include <QtGlobal>

namespace kavdex {

// Faults the virtual module can play during transfers, for tests and for trying the program's
// failure paths by hand.
struct TransferSwitches {
    // Refuse framed page (or firmware block) refusePage this many times, then accept it.
    int refusePage = -1;
    int refuseTimes = 0;
    // Never answer framed page (or firmware block) silentPage.
    int silentPage = -1;
    // In a byte-stream transfer the answer to byte echoFaultAt (counted from 1) is missing or wrong.
    enum class EchoFault { None, Missing, Wrong };
    EchoFault echoFault = EchoFault::None;
    qint64 echoFaultAt = 0;
    // Every password is refused.
    bool wrongPassword = false;
    // Answers take the wire time of the request and the answer at this speed; 0 answers at once.
    int baud = 0;
};

}  // namespace kavdex
