#pragma once

#include "config/ControlSet.h"

namespace kavdex {

// Radio groups of the editor.
enum RadioGroup {
    kGroupDggMode = 1,      // fORVEL / fDGG16Z
    kGroupSmsFormat,        // rbSmsVolk / rbSmsStam / rbSmsDyskam
    kGroupAutoarm,          // rbAutoarm0 / rbAutoarm1
    kGroupBattery,          // rbBat0 / rbBat1
    kGroupIn4Mode,          // rbIN4nc / rbIN4no
    kGroupInputFirst = 100  // InputNO_i / InputNC_i: kGroupInputFirst + i
};

// Every control of the editor pages with the values of the window design.
[[nodiscard]] ControlSet buildEditorControls();

// The texts of the two service fields that the presets copy.
inline constexpr const char *kServiceMyPhone = "+48500100200";
inline constexpr const char *kServiceBasePhone = "+48500100300";

}  // namespace kavdex
