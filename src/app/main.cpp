/*
 * Starts the program. It registers the virtual port, tries to install Qt's Polish texts, parses
 * the command line, builds every window and shows the main window. Each family applied in the main
 * window makes the virtual module load that family's sample configuration.
 */
#include "app/AppLogging.h"
#include "app/ProgramWindows.h"
#include "app/QtTranslations.h"
#include "app/ShellTexts.h"
#include "sim/InProcessModule.h"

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
    // A missing or non-numeric family gives 0 through toInt, and a missing port gives an empty
    // string.
    return StartOptions{parser.value(port), parser.value(family).toInt(), std::nullopt};
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerVirtualPort();
    // The result is ignored: without the Polish translation, Qt's texts stay English.
    installPolishQtTexts(app);
    QApplication::setApplicationName(QLatin1String(kApplicationTitle));
    const StartOptions options = parseOptions(app);
    qCDebug(lcApp) << "start: port" << options.portOverride << "family" << options.family;

    ProgramWindows windows(options);
    // The virtual module plays a module of the family chosen, already programmed.
    QObject::connect(&windows.main(), &MainWindow::familyApplied,
                     [](int family) { useSampleConfigurationOf(editorFamilyFromInt(family)); });
    windows.main().show();
    return QApplication::exec();
}
