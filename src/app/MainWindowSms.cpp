/*
 * Links the SMS manager's send requests to the modem window, and fills the manager with command
 * rows built from the current configuration image.
 */
#include "app/MainWindow.h"

#include "config/CommandSheet.h"
#include "link/CommunicationWindow.h"
#include "link/ModemWindow.h"
#include "link/SessionRunner.h"
#include "tools/SmsManagerWindow.h"

namespace kavdex {

void MainWindow::setSmsWindows(SmsManagerWindow *manager, ModemWindow *modem)
{
    smsManagerWindow_ = manager;
    connect(manager, &SmsManagerWindow::sendRequested, modem, &ModemWindow::offer);
    // Closing the manager closes the line that the communication runner kept open.
    connect(manager, &SmsManagerWindow::closed, this, [this] {
        if (commWindow_)
            commWindow_->runner().closeKeptLine();
    });
}

void MainWindow::cfgToSmsClicked()
{
    if (!smsManagerWindow_ || !commWindow_)
        return;
    // prepareComm points the communication window's job at the current buffers before the image
    // and the command rows are built.
    prepareComm(0);
    document_.buildImage();
    smsManagerWindow_->setRows(commandSheet(document_.image(), editorFamilyFromInt(editorFamily_)));
    smsManagerWindow_->exec();
}

}  // namespace kavdex
