#pragma once

#include <QString>

namespace kavdex {

class ConfigImage;

// The configuration files as the open and save actions treat them: a ".bCFG" name is the
// binary image file, any other the text file, read and written through the editor's values
// of the given family. Failures are printed; nothing is written then. The banner heads a text file.
[[nodiscard]] bool saveConfigFile(const QString &path, const ConfigImage &image, int family, const QString &banner);
[[nodiscard]] bool loadConfigFile(const QString &path, ConfigImage &image, int family);
// A file as the main window holds it once opened: its image passed through the family's editor
// (ShowImage, then BuildImage), as every device write and command sheet starts.
[[nodiscard]] bool loadConfigThroughEditor(const QString &path, ConfigImage &image, int family);

}  // namespace kavdex
