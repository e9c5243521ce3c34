#pragma once

namespace kavdex {

class EditorModel;

// The service page's presets: a test set-up (`btnTestCfg`) and the target
// installation (`btnTargetCfg`). Each logs its line and asks for the focus in
// the service serial field.
void applyTestPreset(EditorModel &model);
void applyTargetPreset(EditorModel &model);
void installPresetButtons(EditorModel &model);

inline constexpr const char *kServiceSerialField = "EditSerial";

}  // namespace kavdex
