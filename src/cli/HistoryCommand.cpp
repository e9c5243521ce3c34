/*
 * Builds the history text file from a combined binary configuration file without a module. It
 * reads the file, requires that it holds history, formats that history with the layout of the
 * chosen family and writes the whole output file at once.
 */
#include "cli/HistoryCommand.h"

#include "cli/CliOptions.h"
#include "cli/CliTransfer.h"
#include "config/BinaryConfigFile.h"
#include "config/EditorFamily.h"
#include "monitor/HistoryExport.h"

#include <QDateTime>
#include <QFileInfo>

namespace kavdex {
namespace {

// No session has reported a ring write index: the rows start behind slot 0 and the date
// order puts them right.
constexpr int kNoSessionWriteIndex = 0;

}  // namespace

int runHistory(const CliOptions &options)
{
    const QString input = options.operands.value(0);
    const BinaryConfigReadResult file = BinaryConfigFile::read(input);
    if (!file.loaded()) {
        // Only error notices are printed, followed by a summary line whose status is returned.
        for (const FileNotice &notice : file.notices) {
            if (notice.kind == FileNotice::Kind::Error)
                cliFileError(notice.text);
        }
        return cliFileError(QStringLiteral("%1 is not a usable binary configuration file").arg(input));
    }
    // A file can load as a configuration and still lack history; only the combined size carries
    // it.
    if (!file.hasHistory())
        return cliFileError(QStringLiteral("%1 holds no event history: only a combined file of %2 bytes does")
                                .arg(input)
                                .arg(binary_config::kCombinedFileSize));
    const QByteArray text =
        historyFileOfConfigFile(historyLayoutFor(isQebFamily(editorFamilyFromInt(options.family))), file.history,
                                kNoSessionWriteIndex, QFileInfo(input).fileName(), QDateTime::currentDateTime());
    // A failed write is a file error, status 2, not a session failure.
    return writeWholeFile(options.operands.value(1), text) ? kExitSuccess : kExitUsage;
}

}  // namespace kavdex
