/*
 * Two commands: sms sends the first operand as a text message through a modem-mode session, and
 * sheet loads a configuration file for the chosen family and prints its SMS command sheet to
 * standard output as UTF-8.
 */
#include "cli/SmsCommands.h"

#include "cli/CliConfigFile.h"
#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "config/CommandSheet.h"
#include "config/ConfigImage.h"
#include "config/EditorFamily.h"
#include "link/TransferJob.h"

#include <cstdio>

namespace kavdex {

int runSms(const CliOptions &options)
{
    // The number is checked before any session opens, so a missing --to ends through cliFileError
    // without touching the link.
    if (options.smsNumber.isEmpty())
        return cliFileError(QStringLiteral("sms needs --to NUMBER"));
    TransferJob job;
    job.sms = {options.simPin, options.smsNumber, options.operands.at(0)};
    return runCliSession(options, LinkAction::ModemMode, &job);
}

int runSheet(const CliOptions &options)
{
    ConfigImage image;
    // A file that does not load ends with the usage code.
    if (!loadConfigFile(options.operands.at(0), image, options.family))
        return kExitUsage;
    const QByteArray text = sheetText(commandSheet(image, editorFamilyFromInt(options.family))).toUtf8();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    // A flush that fails, for example on a closed pipe, gives the failure code.
    return std::fflush(stdout) == 0 ? kExitSuccess : kExitFailure;
}

}  // namespace kavdex
