#pragma once

#include "config/Defaults.h"
#include "config/EditorFamily.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"

#include <array>
#include <memory>

namespace kavdex::fuzz {

// The editor of a family as the main window has it after "&Nowy". Building its thousands of
// controls costs far more than any decoder, so each family's editor is built once and every
// input starts from the family and the defaults again, as "&Nowy" does in the program.
inline EditorModel &editorAfterNew(EditorFamily family)
{
    static std::array<std::unique_ptr<EditorModel>, 5> editors;
    std::unique_ptr<EditorModel> &editor = editors[static_cast<size_t>(family)];
    if (!editor) {
        editor = std::make_unique<EditorModel>();
        editor->setLog([](const QString &, LogStamp) {});
    }
    QByteArray phoneBase;
    applyFamily(*editor, family);
    loadDefaults(*editor, phoneBase);
    return *editor;
}

}  // namespace kavdex::fuzz
