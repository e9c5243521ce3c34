/*
 * Gives the phone base window the document's phone-base buffer and a link callback, and opens the
 * phone and control-number editors. Phone-base transfers go through runLink with kPhoneBaseSize as
 * the block size.
 */
#include "app/MainWindow.h"

#include "phones/ControlNumbersWindow.h"
#include "phones/PhoneBaseLayout.h"
#include "phones/PhoneBaseWindow.h"

namespace kavdex {

void MainWindow::setPhoneBaseWindow(PhoneBaseWindow *phones)
{
    phoneBaseWindow_ = phones;
    phoneBaseWindow_->setPhoneBase(&document_.phoneBase());
    // Any transfer other than Read is run as a phone-base write.
    phoneBaseWindow_->setLink([this](PhoneTransfer transfer) {
        return runLink(transfer == PhoneTransfer::Read ? LinkAction::ReadPhoneBase : LinkAction::WritePhoneBase,
                       kPhoneBaseSize);
    });
}

void MainWindow::managePhonesClicked()
{
    if (phoneBaseWindow_)
        phoneBaseWindow_->exec();
}

void MainWindow::controlNumbersClicked()
{
    if (controlNumbersWindow_)
        controlNumbersWindow_->editControlNumbers(model_);
}

}  // namespace kavdex
