/*
 * Applies the service page's two presets from a shared table entry. Each one copies a phone field
 * into input 1's alarm phone and sets slot 1 of the alarm and return actions for inputs 2 to 9 to
 * one code. It then logs the preset's line and asks for focus. installPresetButtons binds both
 * presets to their buttons by name.
 */
#include "config/Presets.h"

#include "config/EditorModel.h"
#include "config/EditorRules.h"

namespace kavdex {

namespace {

// Control names here are ASCII, so reading them as Latin-1 gives the same text.
QString str(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

struct Preset {
    const char *button;
    const char *logLine;
    const char *phoneField;  // copied into input 1's alarm phone
    int actionCode;          // slot 1 of the alarm and return actions of inputs 2..9
};

constexpr Preset kTestPreset{"btnTestCfg", "Konfiguracja testowa ustawiona!", "editSecMyPhone", 0};
constexpr Preset kTargetPreset{"btnTargetCfg", "Konfiguracja DOCELOWA ustawiona!", "EditSecBase", 1};

constexpr int kPresetLastInput = 9;

void applyPreset(EditorModel &m, const Preset &preset)
{
    m.setText(m.id(str("AlarmPhone"), 1), m.text(m.id(str(preset.phoneField))));
    for (int i = 2; i <= kPresetLastInput; ++i) {
        // Code 0 shows the first entry of the cell's list and code 1 shows the second. A code
        // beyond the list shows the empty entry.
        showActionCode(m, m.id(str("AlarmAction"), i, 1), preset.actionCode);
        showActionCode(m, m.id(str("ReturnAction"), i, 1), preset.actionCode);
    }
    m.log(QString::fromUtf8(preset.logLine));
    // This only emits the model's signal; moving the focus is left to whatever is connected to
    // focusRequested.
    Q_EMIT m.focusRequested(str(kServiceSerialField));
}

}  // namespace

void applyTestPreset(EditorModel &model)
{
    applyPreset(model, kTestPreset);
}

void applyTargetPreset(EditorModel &model)
{
    applyPreset(model, kTargetPreset);
}

void installPresetButtons(EditorModel &model)
{
    model.addClickHandler(str(kTestPreset.button), applyTestPreset);
    model.addClickHandler(str(kTargetPreset.button), applyTargetPreset);
}

}  // namespace kavdex
