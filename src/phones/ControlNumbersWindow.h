#pragma once

#include "config/ValueLists.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace kavdex {

class EditorModel;

// "DODATKOWE NUMERY UPRAWNIONE (DO STEROWANIA WYJŚCIAMI)": the configuration's 56 additional
// control numbers in four columns of 14.
class ControlNumbersWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ControlNumbersWindow(QWidget *parent = nullptr);

    // Fills the fields from the configuration, shows the window and, however it closes, puts
    // every field back.
    void editControlNumbers(EditorModel &model);
    void loadFrom(const EditorModel &model);
    void storeInto(EditorModel &model) const;

    [[nodiscard]] QLineEdit *field(int number) const { return fields_[static_cast<size_t>(number - 1)]; }
    void clearAllClicked();

private:
    std::array<QLineEdit *, kAddPhoneCount> fields_{};
};

}  // namespace kavdex
