#pragma once

#include "link/LinkAction.h"

namespace kavdex {

struct SessionContext;

enum class OperationResult {
    Done,
    Failed,  // the session ends
    Retry,   // a fresh attempt follows while attempts are left
};

using LinkOperation = OperationResult (*)(SessionContext &);

// Where in the session an action does its work.
enum class OperationStage {
    None,        // identification only
    InLoader,    // before the loader is left (firmware upload)
    ByProtocol,  // after the restart, framed or byte-stream as the firmware answered
    ByteStream,  // after the restart, always the byte-stream commands
    Modem,       // the modem steps
};

struct LinkOperations {
    OperationStage stage = OperationStage::None;
    bool logsIn = false;                 // framed operations log in with the device password first
    LinkOperation framed = nullptr;      // ByProtocol with firmware protocol '1'
    LinkOperation byteStream = nullptr;  // ByProtocol with 'Z', and ByteStream
    LinkOperation run = nullptr;         // InLoader and Modem
};

}  // namespace kavdex
