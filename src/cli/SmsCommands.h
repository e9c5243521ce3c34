#pragma once

namespace kavdex {

struct CliOptions;

// Sends the operand as one SMS through the module's modem to --to, with --pin for the SIM.
int runSms(const CliOptions &options);
// Prints the SMS command sheet of a configuration file: comment, tab, command, one row a line.
int runSheet(const CliOptions &options);

}  // namespace kavdex
