#pragma once

#include "base/ModuleMemoryMap.h"

#include <QByteArray>

namespace kavdex {

class EditorModel;

// The phone-base buffer that a new configuration clears.
inline constexpr int kPhoneBaseClearSize = 64000;

// Loads the defaults of a new configuration ("&Nowy" and program start) into
// the editor in their fixed order; values not named keep what the controls
// hold. `phoneBase` grows to 64000 bytes if it is shorter.
void loadDefaults(EditorModel &model, QByteArray &phoneBase);

// The first 64000 bytes 255, the two texts at 32000..32299 zeroed.
void clearPhoneBase(QByteArray &phoneBase);

inline constexpr const char *kNewConfigName = "new.orv";

}  // namespace kavdex
