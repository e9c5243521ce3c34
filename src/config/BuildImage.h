#pragma once

#include <QDateTime>

namespace kavdex {

class ConfigImage;
class EditorModel;

// BuildImage (`form2tab`): the editor's values into the configuration image.
// `now` is the programming-date stamp. Schedule rows are logged to the
// model's log; the temperature edits are rewritten with one decimal.
void buildImage(EditorModel &model, ConfigImage &image, const QDateTime &now);

// The "YYYY-MM-DD hh:mm:ss" stamp at offset 103.
[[nodiscard]] QString dateStamp(const QDateTime &now);

}  // namespace kavdex
