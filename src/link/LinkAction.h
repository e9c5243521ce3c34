#pragma once

#include <QString>

namespace kavdex {

// The operation one communication session performs.
enum class LinkAction : int {
    AskFirmware = 0,
    UploadFirmwareAsk = 1,
    UploadFirmware = 2,
    WriteConfiguration = 3,
    ReadConfiguration = 4,
    ClearPassword = 5,
    ReadEventBuffer = 6,
    ReadCounters = 7,
    WriteCounters = 8,
    ReadPhoneBase = 9,
    WritePhoneBase = 10,
    ModemMode = 11,
    ReadInternalMemory = 12,
    ReadExternalMemory = 13,
};

inline constexpr int kLinkActionCount = 14;

[[nodiscard]] bool isValidLinkAction(int code);
// The title of the "Akcja" line; empty for the actions that write none (7 and 8).
[[nodiscard]] QString linkActionTitle(LinkAction action);

}  // namespace kavdex
