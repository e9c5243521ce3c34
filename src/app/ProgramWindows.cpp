/*
 * Creates every window with the main window as its parent and wires them together. firmware_,
 * counters_ and modem_ get communication_ and monitor_ gets terminal_ in the initializer list,
 * which works because the header declares those two members earlier. The constructor body then
 * hands each window to the main window and sets the cross-window callbacks.
 */
#include "app/ProgramWindows.h"

#include "monitor/ServerUpload.h"
#include "tools/HelpText.h"

namespace kavdex {

ProgramWindows::ProgramWindows(const StartOptions &options)
    : form1_(options), phoneBase_(&form1_), settings_(form1_.settingsFile(), &form1_), communication_(&form1_),
      firmware_(communication_, &form1_), counters_(communication_, &form1_), history_(&form1_), terminal_(&form1_),
      monitor_(terminal_, &form1_), objectLookup_(&form1_), smsDescriptions_(&form1_), smsManager_(&form1_),
      modem_(communication_, &form1_), help_(&form1_), lineCapture_(&form1_), moduleTerminal_(&form1_),
      labelPrinter_(&form1_), controlNumbers_(&form1_), family_(form1_.windowTitle(), &form1_), phoneImport_(&form1_)
{
    form1_.setPhoneBaseWindow(&phoneBase_);
    form1_.setSettingsWindow(&settings_);
    form1_.setCommunicationWindow(&communication_);
    form1_.setFirmwareWindow(&firmware_);
    form1_.setCountersWindow(&counters_);
    form1_.setHistoryWindow(&history_);
    // The monitor's firmware action opens the same firmware window that the main window uses.
    monitor_.setFirmwareHandler([this] { firmware_.exec(); });
    monitor_.setUploadServer(UploadServer::fromSetting(form1_.settingsFile().uploadServer()));
    form1_.setMonitorWindow(&monitor_);
    form1_.setObjectLookupWindow(&objectLookup_);
    form1_.setSmsDescriptionsWindow(&smsDescriptions_);
    form1_.setSmsWindows(&smsManager_, &modem_);
    form1_.setHelpWindow(&help_);
    form1_.setLineCaptureWindow(&lineCapture_);
    form1_.setModuleTerminalWindow(&moduleTerminal_);
    form1_.setLabelPrinterWindow(&labelPrinter_);
    // The firmware window's help opens the shared help window at the firmware-files topic.
    firmware_.setHelp([this] {
        help_.prepare(kFirmwareFilesHelpTopic);
        help_.exec();
    });
    form1_.setControlNumbersWindow(&controlNumbers_);
    form1_.setFamilyDialog(&family_);
    phoneBase_.setImportWindow(&phoneImport_);
}

}  // namespace kavdex
