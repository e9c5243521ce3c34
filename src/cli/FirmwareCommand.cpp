#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/CliTransfer.h"
#include "cli/TransferCommands.h"
#include "link/PlatformCode.h"

#include <QFileInfo>

namespace kavdex {

int runFirmware(const CliOptions &options)
{
    const QString path = QFileInfo(options.operands.value(0)).absoluteFilePath();
    const FirmwareTarget target = firmwareTargetFromName(path);
    // The firmware window offers an upload only for a file whose name names a known platform.
    if (!isSupportedPlatform(target.platform))
        return cliFileError(QStringLiteral("Platforma docelowa : %1 Błąd: zły plik firmare !").arg(target.platform));
    CliBuffers buffers;
    buffers.job.firmware = {path, target};
    return runCliSession(options, LinkAction::UploadFirmware, &buffers.job);
}

}  // namespace kavdex
