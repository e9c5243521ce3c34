/*
 * A modal prompt for the device password with no way to cancel. Both the button and Enter accept,
 * and reject is overridden to do nothing, so askPassword returns only after an accept.
 */
#include "link/PasswordDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavdex {

PasswordDialog::PasswordDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("passwordForm"));
    setWindowTitle(QStringLiteral("Wpisz hasło"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Wykryto, że urządzenie ma hasło."), this));
    layout->addWidget(new QLabel(QStringLiteral("Wpisz je, aby kontynuować:"), this));
    confirmPasswordEdit_ = new QLineEdit(this);
    confirmPasswordEdit_->setObjectName(QStringLiteral("confirmPasswordEdit"));
    // The limit caps the text at four characters but does not require four; a shorter text is
    // returned as typed.
    confirmPasswordEdit_->setMaxLength(4);
    confirmPasswordEdit_->setToolTip(QStringLiteral("Wymagane 4 znaki."));
    layout->addWidget(confirmPasswordEdit_);
    auto *next = new QPushButton(QStringLiteral("Dalej"), this);
    next->setObjectName(QStringLiteral("nextButton"));
    next->setDefault(true);
    layout->addWidget(next);
    connect(next, &QPushButton::clicked, this, &QDialog::accept);
    connect(confirmPasswordEdit_, &QLineEdit::returnPressed, this, &QDialog::accept);
}

QString PasswordDialog::askPassword()
{
    // Clearing on each call means a dialog reused for a second prompt never returns the previous
    // password.
    confirmPasswordEdit_->clear();
    confirmPasswordEdit_->setFocus();
    exec();
    return confirmPasswordEdit_->text();
}

// The window has no cancel: Escape and the close box are ignored.
void PasswordDialog::reject() {}

}  // namespace kavdex
