/*
 * Entry point of kavdex-cli. It parses the arguments after the program name, looks the command up
 * in the command table, checks that the operand count matches exactly, and runs the command. Every
 * argument error prints the help text on stderr with the usage code, while --help prints it on
 * stdout with success.
 */
#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "sim/InProcessModule.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace kavdex;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kavdex-cli"));
    // Done before parsing, so the virtual port exists for whichever command runs.
    registerVirtualPort();
    QString error;
    const std::optional<CliOptions> options = parseCliOptions(QCoreApplication::arguments().mid(1), &error);
    if (!options) {
        QTextStream(stderr) << "kavdex-cli: " << error << "\n\n" << cliHelpText();
        return kExitUsage;
    }
    if (options->help) {
        QTextStream(stdout) << cliHelpText();
        return kExitSuccess;
    }
    const CliCommandEntry *command = findCliCommand(options->command);
    if (command == nullptr) {
        QTextStream(stderr) << "kavdex-cli: unknown command " << options->command << "\n\n" << cliHelpText();
        return kExitUsage;
    }
    // The count must match exactly; commands have no optional operands.
    if (options->operands.size() != command->operandCount) {
        QTextStream(stderr) << "kavdex-cli: " << options->command << " takes " << command->operandCount
                            << " operand(s)\n\n"
                            << cliHelpText();
        return kExitUsage;
    }
    return command->run(*options);
}
