#include "app/MainForm.h"
#include "app/ShellTexts.h"
#include "link/CounterForm.h"
#include "link/FirmwareForm.h"
#include "link/SerialCommForm.h"
#include "link/SettingsWindow.h"
#include "sim/InProcessModule.h"
#include "monitor/HistoryForm.h"
#include "tools/DevuvuduzForm.h"
#include "tools/HelpForm.h"
#include "app/SelectForm.h"
#include "tools/SmsDescriptionForm.h"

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
    QApplication::setApplicationName(QLatin1String(kApplicationTitle));
    const StartOptions options = parseOptions(app);

    // The windows are created once, in this order, and live until the program ends.
    TForm1 form1(options);
    TsettingsWindow settingsWindow(form1.settingsFile(), &form1);
    form1.setSettingsWindow(&settingsWindow);
    TSerialCommForm serialCommForm(&form1);
    form1.setCommForm(&serialCommForm);
    TfirmwareForm firmwareForm(serialCommForm, &form1);
    form1.setFirmwareForm(&firmwareForm);
    TFormCounter formCounter(serialCommForm, &form1);
    form1.setCounterForm(&formCounter);
    ThistoryForm historyForm(&form1);
    form1.setHistoryForm(&historyForm);
    TFormDevuvuduz formDevuvuduz(&form1);
    form1.setDevuvuduzForm(&formDevuvuduz);
    TFormSMSDescription formSmsDescription(&form1);
    form1.setSmsDescriptionForm(&formSmsDescription);
    TFormHelp formHelp(&form1);
    form1.setHelpForm(&formHelp);
    TFormSelect formSelect(form1.windowTitle(), &form1);
    form1.setSelectForm(&formSelect);

    form1.show();
    return QApplication::exec();
}
