#include "app/MainWindow.h"

#include "link/LinkActionTable.h"
#include "phones/ControlNumbersWindow.h"
#include "phones/PhoneBaseWindow.h"

namespace kavdex {

void MainWindow::setPhoneBaseWindow(PhoneBaseWindow *phones)
{
    phoneBaseWindow_ = phones;
    phoneBaseWindow_->setPhoneBase(&document_.phoneBase());
    phoneBaseWindow_->setLink([this](PhoneTransfer transfer) {
        const LinkAction action =
            transfer == PhoneTransfer::Read ? LinkAction::ReadPhoneBase : LinkAction::WritePhoneBase;
        return runLink(action, linkActionBlockSize(action, qebMode_));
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
