#pragma once

#include <span>

namespace kavdex {

// One row of the control-command sheet: a comment and the SMS a phone sends
// (a header row has no command).
struct ControlCommand {
    const char16_t *comment;
    const char *command;  // nullptr for a header
};

// The fixed control commands that open the sheet: reset, arming, outputs and
// expander outputs.
[[nodiscard]] std::span<const ControlCommand> fixedControlCommands();

}  // namespace kavdex
