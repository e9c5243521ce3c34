#pragma once

#include "config/EditorFamily.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace kavdex {

class ConfigImage;

// One row of the SMS command sheet: what the row sets, and the SMS that does it.
struct SheetRow {
    QString comment;
    QString command;  // empty for a heading

    [[nodiscard]] bool isHeading() const { return command.isEmpty(); }
    friend bool operator==(const SheetRow &, const SheetRow &) = default;
};

// The "*P" command that writes bytes offset..offset+length-1 of the configuration:
// "*P", a check letter, three address letters and two letters per byte, every letter
// one of 'A'..'P'. Its length is 6 + 2 * length.
[[nodiscard]] QString configCommand(QByteArrayView config, int offset, int length);

// The whole sheet for an image that BuildImage has just filled: the fixed control
// commands, then one row per setting or group of settings. Family 2 has two outputs.
[[nodiscard]] std::vector<SheetRow> commandSheet(const ConfigImage &image, EditorFamily family);

// One row per line: the comment, a tab, the command; what the command-line sheet prints.
[[nodiscard]] QString sheetText(const std::vector<SheetRow> &rows);

}  // namespace kavdex
