#pragma once

#include "link/LinkAction.h"
#include "link/LinkOperations.h"
#include "link/TransferPlans.h"

#include <optional>

namespace kavdex {

// Which texts of the configuration image a successful read shows: the programming date and
// the configuration file name.
enum class ConfigTextsShown {
    Never,
    AfterRead,            // after either transfer
    AfterByteStreamRead,  // only the byte stream reads the configuration's block
};

// All that the program knows of one action, in one row.
struct LinkActionRow {
    LinkAction action = LinkAction::AskFirmware;
    const char *title = "";  // the "Akcja" line; an empty title writes none
    LinkOperations operations;
    // The memory transfer, and the QEB family's when it differs (the event buffer).
    std::optional<TransferPlan> plan = std::nullopt;
    std::optional<TransferPlan> qebPlan = std::nullopt;
    // The old-protocol block size the starting window sets for an action without a plan; with
    // a plan it is the plan's byte-stream count.
    int blockSize = 0;
    bool needsConfiguration = false;        // refuses a module whose configuration is not present
    bool asksPassword = false;              // asks the user when the module reports a password
    bool goesOnAfterWrongPassword = false;  // the log-in's "Złe hasło" does not end the session
    bool activatesAfterWrite = false;       // a framed write is made the working configuration
    ConfigTextsShown configTexts = ConfigTextsShown::Never;
};

[[nodiscard]] const LinkActionRow &linkActionRow(LinkAction action);
[[nodiscard]] const LinkOperations &linkOperations(LinkAction action);
// The action's memory transfer for the family; nothing for the actions that move no memory.
[[nodiscard]] std::optional<TransferPlan> transferPlan(LinkAction action, bool qebMode);
// How many bytes the starting window sets as the old-protocol block size.
[[nodiscard]] int linkActionBlockSize(LinkAction action, bool qebMode);

}  // namespace kavdex
