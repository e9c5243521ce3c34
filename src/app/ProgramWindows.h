#pragma once

#include "app/FamilyDialog.h"
#include "app/MainWindow.h"
#include "link/CommunicationWindow.h"
#include "link/CountersWindow.h"
#include "link/FirmwareWindow.h"
#include "link/ModemWindow.h"
#include "link/SettingsWindow.h"
#include "monitor/HistoryWindow.h"
#include "monitor/MonitorWindow.h"
#include "monitor/TerminalWindow.h"
#include "phones/ControlNumbersWindow.h"
#include "phones/PhoneBaseWindow.h"
#include "phones/PhoneImportWindow.h"
#include "tools/HelpWindow.h"
#include "tools/LabelPrinterWindow.h"
#include "tools/LineCaptureWindow.h"
#include "tools/ModuleTerminalWindow.h"
#include "tools/ObjectLookupWindow.h"
#include "tools/SmsDescriptionsWindow.h"
#include "tools/SmsManagerWindow.h"

namespace kavdex {

// Every window of the program, created once in this order and wired to the main window;
// they live as long as this object. The program and its start-up checks build the same set.
class ProgramWindows {
public:
    explicit ProgramWindows(const StartOptions &options);

    [[nodiscard]] MainWindow &main() { return form1_; }
    [[nodiscard]] CommunicationWindow &communication() { return communication_; }
    [[nodiscard]] MonitorWindow &monitor() { return monitor_; }

private:
    MainWindow form1_;
    PhoneBaseWindow phoneBase_;
    SettingsWindow settings_;
    CommunicationWindow communication_;
    FirmwareWindow firmware_;
    CountersWindow counters_;
    HistoryWindow history_;
    TerminalWindow terminal_;
    MonitorWindow monitor_;
    ObjectLookupWindow objectLookup_;
    SmsDescriptionsWindow smsDescriptions_;
    SmsManagerWindow smsManager_;
    ModemWindow modem_;
    HelpWindow help_;
    LineCaptureWindow lineCapture_;
    ModuleTerminalWindow moduleTerminal_;
    LabelPrinterWindow labelPrinter_;
    ControlNumbersWindow controlNumbers_;
    FamilyDialog family_;
    PhoneImportWindow phoneImport_;
};

}  // namespace kavdex
