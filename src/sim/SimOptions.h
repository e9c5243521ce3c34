#pragma once

#include "config/EditorFamily.h"
#include "sim/LineFaults.h"
#include "sim/LoaderSettings.h"
#include "sim/ModemSwitches.h"
#include "sim/TransferSwitches.h"
#include "sim/VirtualModule.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kavdex {

// What kavdex-sim was asked to be.
struct SimOptions {
    bool help = false;
    QString linkPath;  // a symbolic link to the pseudo-terminal, when given
    QString stateDir;  // keeps the memories across runs, when given
    VirtualModuleSettings line;
    LoaderSettings loader;
    TransferSwitches switches;
    ModemSwitches modem;
    LineFaults lineFaults;
    std::optional<int> answerDelayMs;
    EditorFamily family = EditorFamily::Varno;  // whose sample configuration a new module holds
};

// The switches after the program's name. Switches apply in the order given, a later one over an
// earlier; nothing (and *error says why) for an unknown switch, a missing or wrong value.
[[nodiscard]] std::optional<SimOptions> parseSimOptions(const QStringList &arguments, QString *error);
// The usage text of --help, also shown after a wrong command line.
[[nodiscard]] QString simUsage();

}  // namespace kavdex
