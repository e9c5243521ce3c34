#include "app/ProgramWindows.h"

#include "monitor/ServerUpload.h"
#include "tools/HelpText.h"

namespace kavdex {

ProgramWindows::ProgramWindows(const StartOptions &options) : form1(options)
{
    form1.setPhoneBaseWindow(&phoneBaseWindow);
    form1.setSettingsWindow(&settingsWindow);
    form1.setCommunicationWindow(&communicationWindow);
    form1.setFirmwareWindow(&firmwareWindow);
    form1.setCountersWindow(&formCounter);
    form1.setHistoryWindow(&historyWindow);
    monitorWindow.setFirmwareHandler([this] { firmwareWindow.exec(); });
    monitorWindow.setUploadServer(UploadServer::fromSetting(form1.settingsFile().uploadServer()));
    form1.setMonitorWindow(&monitorWindow);
    form1.setObjectLookupWindow(&formDevuvuduz);
    form1.setSmsDescriptionsWindow(&formSmsDescription);
    form1.setSmsWindows(&formSmsManager, &formModem);
    form1.setHelpWindow(&formHelp);
    form1.setLineCaptureWindow(&formWave);
    form1.setModuleTerminalWindow(&formTerm);
    form1.setLabelPrinterWindow(&labelPrinter);
    firmwareWindow.setHelp([this] {
        formHelp.prepare(kFirmwareFilesHelpTopic);
        formHelp.exec();
    });
    form1.setControlNumbersWindow(&controlNumbersWindow);
    form1.setFamilyDialog(&formSelect);
    phoneBaseWindow.setImportWindow(&phoneImportWindow);
}

}  // namespace kavdex
