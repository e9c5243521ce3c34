#pragma once

#include <QDialog>

class QLineEdit;

namespace kavdex {

// "Wpisz hasło": asks for the device password; no cancel, the text is taken as it is.
class PasswordDialog final : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget *parent = nullptr);

    // Shows the window modally and returns the text typed.
    QString askPassword();

protected:
    void reject() override;

private:
    QLineEdit *confirmPasswordEdit_ = nullptr;
};

}  // namespace kavdex
