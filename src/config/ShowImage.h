#pragma once

namespace kavdex {

class ConfigImage;
class EditorModel;

// ShowImage (`tab2form`): the configuration image into the editor's values.
void showImage(EditorModel &model, const ConfigImage &image);

}  // namespace kavdex
