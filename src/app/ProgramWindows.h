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
// they live as long as this object. The program and the window screenshots build the
// same set, so that what is looked at is what the technician gets.
struct ProgramWindows {
    explicit ProgramWindows(const StartOptions &options);

    MainWindow form1;
    PhoneBaseWindow phoneBaseWindow{&form1};
    SettingsWindow settingsWindow{form1.settingsFile(), &form1};
    CommunicationWindow communicationWindow{&form1};
    FirmwareWindow firmwareWindow{communicationWindow, &form1};
    CountersWindow formCounter{communicationWindow, &form1};
    HistoryWindow historyWindow{&form1};
    TerminalWindow terminalWindow{&form1};
    MonitorWindow monitorWindow{terminalWindow, &form1};
    ObjectLookupWindow formDevuvuduz{&form1};
    SmsDescriptionsWindow formSmsDescription{&form1};
    SmsManagerWindow formSmsManager{&form1};
    ModemWindow formModem{communicationWindow, &form1};
    HelpWindow formHelp{&form1};
    LineCaptureWindow formWave{&form1};
    ModuleTerminalWindow formTerm{&form1};
    LabelPrinterWindow labelPrinter{&form1};
    ControlNumbersWindow controlNumbersWindow{&form1};
    FamilyDialog formSelect{form1.windowTitle(), &form1};
    PhoneImportWindow phoneImportWindow{&form1};
};

}  // namespace kavdex
