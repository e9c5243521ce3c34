#pragma once

#include <QString>

namespace kavdex {

class ConfigImage;

// The configuration files as the main window's actions treat them. A save is "Odczytaj" then
// "Zapisz" as the path: the image goes through the editor of the family and is saved under the
// file's name. A load is "&Otwórz" then "Programuj": the file is opened into the editor (a
// binary file through ShowImage) and the image rebuilt with the file's name and the current
// time. Failures are printed; nothing is written then. The banner heads a text file.
[[nodiscard]] bool saveConfigFile(const QString &path, const ConfigImage &image, int family, const QString &banner);
[[nodiscard]] bool loadConfigFile(const QString &path, ConfigImage &image, int family);

}  // namespace kavdex
