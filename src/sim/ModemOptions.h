#pragma once

#include "sim/LoaderOptions.h"
#include "sim/ModemSwitches.h"

#include <QString>
#include <QStringList>

namespace kavdex {

// Reads the modem switch at arguments[*index] into switches and moves *index past its value.
[[nodiscard]] OptionMatch takeModemOption(const QStringList &arguments, qsizetype *index, ModemSwitches *switches);
// Makes the parser know every modem switch (each takes a value).
void addModemOptions(QCommandLineParser &parser);
// The lines of the usage text that describe the modem switches.
[[nodiscard]] QString modemOptionsUsage();

// "SMS do NUMBER: TEXT", the line the virtual module's program prints for each SMS it sent.
[[nodiscard]] QString sentSmsLine(const SentSms &sms);

}  // namespace kavdex
