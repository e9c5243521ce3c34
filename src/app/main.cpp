#include "app/AppLogging.h"
#include "app/MainWindow.h"
#include "app/QtTranslations.h"
#include "app/ShellTexts.h"
#include "link/CountersWindow.h"
#include "link/FirmwareWindow.h"
#include "link/CommunicationWindow.h"
#include "link/ModemWindow.h"
#include "link/SettingsWindow.h"
#include "sim/InProcessModule.h"
#include "monitor/HistoryWindow.h"
#include "monitor/MonitorWindow.h"
#include "monitor/ServerUpload.h"
#include "monitor/TerminalWindow.h"
#include "phones/ControlNumbersWindow.h"
#include "phones/PhoneBaseWindow.h"
#include "phones/PhoneImportWindow.h"
#include "tools/ObjectLookupWindow.h"
#include "tools/HelpText.h"
#include "tools/HelpWindow.h"
#include "tools/LabelPrinterWindow.h"
#include "tools/LineCaptureWindow.h"
#include "tools/ModuleTerminalWindow.h"
#include "app/FamilyDialog.h"
#include "tools/SmsDescriptionsWindow.h"
#include "tools/SmsManagerWindow.h"

#include <QApplication>
#include <QCommandLineParser>

using namespace kavdex;

namespace {

StartOptions parseOptions(const QApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kavdex: service and programming tool for GSM modules"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Serial port for this run (\"sim\": the virtual module)."),
                                  QStringLiteral("name"));
    const QCommandLineOption family(QStringLiteral("family"),
                                    QStringLiteral("Device family 1..4; skips the selection window."),
                                    QStringLiteral("n"));
    parser.addOption(port);
    parser.addOption(family);
    parser.process(app);
    return StartOptions{parser.value(port), parser.value(family).toInt(), std::nullopt};
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerVirtualPort();
    installPolishQtTexts(app);
    QApplication::setApplicationName(QLatin1String(kApplicationTitle));
    const StartOptions options = parseOptions(app);
    qCDebug(lcApp) << "start: port" << options.portOverride << "family" << options.family;

    // The windows are created once, in this order, and live until the program ends.
    MainWindow form1(options);
    // The virtual module plays a module of the family chosen, already programmed.
    QObject::connect(&form1, &MainWindow::familyApplied,
                     [](int family) { useSampleConfigurationOf(editorFamilyFromInt(family)); });
    PhoneBaseWindow phoneBaseWindow(&form1);
    form1.setPhoneBaseWindow(&phoneBaseWindow);
    SettingsWindow settingsWindow(form1.settingsFile(), &form1);
    form1.setSettingsWindow(&settingsWindow);
    CommunicationWindow communicationWindow(&form1);
    form1.setCommunicationWindow(&communicationWindow);
    FirmwareWindow firmwareWindow(communicationWindow, &form1);
    form1.setFirmwareWindow(&firmwareWindow);
    CountersWindow formCounter(communicationWindow, &form1);
    form1.setCountersWindow(&formCounter);
    HistoryWindow historyWindow(&form1);
    form1.setHistoryWindow(&historyWindow);
    TerminalWindow terminalWindow(&form1);
    MonitorWindow monitorWindow(terminalWindow, &form1);
    monitorWindow.setFirmwareHandler([&firmwareWindow] { firmwareWindow.exec(); });
    monitorWindow.setUploadServer(UploadServer::fromSetting(form1.settingsFile().uploadServer()));
    form1.setMonitorWindow(&monitorWindow);
    ObjectLookupWindow formDevuvuduz(&form1);
    form1.setObjectLookupWindow(&formDevuvuduz);
    SmsDescriptionsWindow formSmsDescription(&form1);
    form1.setSmsDescriptionsWindow(&formSmsDescription);
    SmsManagerWindow formSmsManager(&form1);
    ModemWindow formModem(communicationWindow, &form1);
    form1.setSmsWindows(&formSmsManager, &formModem);
    HelpWindow formHelp(&form1);
    form1.setHelpWindow(&formHelp);
    LineCaptureWindow formWave(&form1);
    form1.setLineCaptureWindow(&formWave);
    ModuleTerminalWindow formTerm(&form1);
    form1.setModuleTerminalWindow(&formTerm);
    LabelPrinterWindow labelPrinter(&form1);
    form1.setLabelPrinterWindow(&labelPrinter);
    firmwareWindow.setHelp([&formHelp] {
        formHelp.prepare(kFirmwareFilesHelpTopic);
        formHelp.exec();
    });
    ControlNumbersWindow controlNumbersWindow(&form1);
    form1.setControlNumbersWindow(&controlNumbersWindow);
    FamilyDialog formSelect(form1.windowTitle(), &form1);
    form1.setFamilyDialog(&formSelect);
    PhoneImportWindow phoneImportWindow(&form1);
    phoneBaseWindow.setImportWindow(&phoneImportWindow);

    form1.show();
    return QApplication::exec();
}
