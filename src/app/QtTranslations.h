#pragma once

class QCoreApplication;

namespace kavdex {

// The program speaks Polish, so Qt's own texts (question boxes, file and print dialogs) do too.
// Returns false when Qt's Polish translation is not installed; the texts then stay English.
bool installPolishQtTexts(QCoreApplication &application);

}  // namespace kavdex
