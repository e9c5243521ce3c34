#pragma once

#include "config/EditorFamily.h"

#include <QChar>

#include <optional>

namespace kavdex {

class EditorModel;

// Wires the dependency rules, the many-row buttons, the schedule buttons and
// the presets into the model, and brings the dependent states in line with
// the design values.
void installEditorRules(EditorModel &model);

// What a button that changes many rows at once does, as its hint; empty for other buttons.
[[nodiscard]] QString manyRowButtonHint(const QString &button);

// The family chosen at start: captions, limits, lists and visibility of the
// controls (the pages themselves belong to the main window).
void applyFamily(EditorModel &model, EditorFamily family);

// Output j's mode-change rule: parameter list, its caption and visibility.
void outputModeChanged(EditorModel &model, int output);

// Action cells: a click moves to the next list entry (after the last, back to
// ""); a text outside the list stays.
void cycleActionCell(EditorModel &model, int id);
// Shows ActionCode `code` in the cell: its list text and colour (a code
// beyond the cell's list shows the empty entry).
void showActionCode(EditorModel &model, int id, int code);
// The cell's ActionCode: its text's position in its list, 0 when not found.
[[nodiscard]] int actionCodeOf(const EditorModel &model, int id);

// Family 3 alarm and return SMS texts take only hex digits and backspace;
// lower-case a..f become upper-case. Returns the key to insert or nothing.
[[nodiscard]] std::optional<QChar> filterSmsTextKey(EditorFamily family, QChar key);

// The server host that family 4 puts into its server field.
inline constexpr const char *kTelmoDefaultServer = "qeb.kavdex.pl";

}  // namespace kavdex
