#include "cli/CliConfigFile.h"

#include "cli/CliTransfer.h"
#include "config/BinaryConfigFile.h"
#include "config/BuildImage.h"
#include "config/ConfigImage.h"
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/ShowImage.h"
#include "config/TextConfigFile.h"

#include <QDateTime>

namespace kavdex {
namespace {

void printNotices(const FileNotices &notices)
{
    for (const FileNotice &notice : notices)
        cliFileError(notice.text);
}

// A new editor of the family, as the main window starts: defaults first.
void prepareEditor(EditorModel &model, int family)
{
    applyFamily(model, editorFamilyFromInt(family));
    QByteArray phoneBase;
    loadDefaults(model, phoneBase);
}

}  // namespace

bool saveConfigFile(const QString &path, const ConfigImage &image, int family, const QString &banner)
{
    if (isBinaryConfigName(path)) {
        const BinaryConfigWriteResult written = BinaryConfigFile::write(path, image.config());
        printNotices(written.notices);
        return written.ok;
    }
    EditorModel model;
    prepareEditor(model, family);
    showImage(model, image);
    const TextConfigResult written = TextConfigFile::write(model, path, QDateTime::currentDateTime(), banner);
    printNotices(written.notices);
    return written.ok;
}

bool loadConfigThroughEditor(const QString &path, ConfigImage &image, int family)
{
    if (!loadConfigFile(path, image, family))
        return false;
    EditorModel model;
    prepareEditor(model, family);
    showImage(model, image);
    buildImage(model, image, QDateTime::currentDateTime());
    return true;
}

bool loadConfigFile(const QString &path, ConfigImage &image, int family)
{
    if (isBinaryConfigName(path)) {
        const BinaryConfigReadResult file = BinaryConfigFile::read(path);
        // A file that failed its sum is not sent to a module.
        if (!file.loaded()) {
            printNotices(file.notices);
            cliFileError(QStringLiteral("%1 is not a usable configuration file").arg(path));
            return false;
        }
        image.setBytes(0, QByteArrayView(file.imageBytes).first(std::min<qsizetype>(file.imageBytes.size(),
                                                                                    ConfigImage::kConfigSize)));
        return true;
    }
    EditorModel model;
    prepareEditor(model, family);
    const TextConfigResult read = TextConfigFile::read(model, path);
    if (!read.ok) {
        printNotices(read.notices);
        cliFileError(QStringLiteral("%1 is not a usable configuration file").arg(path));
        return false;
    }
    buildImage(model, image, QDateTime::currentDateTime());
    return true;
}

}  // namespace kavdex
