#pragma once

#include <QString>

namespace kavdex {

struct CliOptions;

using CliCommand = int (*)(const CliOptions &options);

struct CliCommandEntry {
    const char *name;
    const char *operands;  // as the usage shows them, "" for none
    int operandCount;
    const char *summary;
    CliCommand run;
};

// The command of that name, or nullptr.
[[nodiscard]] const CliCommandEntry *findCliCommand(const QString &name);
// Usage, options and the list of the commands that exist.
[[nodiscard]] QString cliHelpText();

}  // namespace kavdex
