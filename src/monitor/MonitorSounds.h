#pragma once

#include "monitor/MonitorDisplay.h"

namespace kavdex {

// Plays a monitor sound without waiting for it; a machine without sound output stays silent.
void playMonitorSound(MonitorSound sound);

}  // namespace kavdex
