#pragma once

#include <QDialog>

class QLabel;
class QRadioButton;

namespace kavdex {

// The device-family selection shown at the main window's first show.
class FamilyDialog : public QDialog {
    Q_OBJECT
public:
    // Result of exec() when the user chose "Zamknij program".
    static constexpr int kCloseProgram = 2;

    explicit FamilyDialog(const QString &mainCaption, QWidget *parent = nullptr);

    // The family 1..4 of the checked radio button.
    [[nodiscard]] int checkedFamily() const;
    void checkFamily(int family);

    // Only the two buttons close the window: Escape does not end the program by accident.
    void reject() override {}

private:
    QLabel *versionLabel_ = nullptr;
    std::vector<QRadioButton *> radios_;
};

}  // namespace kavdex
