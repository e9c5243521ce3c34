#include "cli/CliConfigFile.h"

#include "app/ConfigDocument.h"
#include "cli/CliTransfer.h"
#include "config/ConfigImage.h"
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"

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
    // "Odczytaj" shows the image in the editor, "Zapisz" saves the editor under the file's name.
    EditorModel model;
    prepareEditor(model, family);
    ConfigDocument document(model, QString());
    document.setBanner(banner);
    document.image().setBytes(0, image.config());
    document.showImage();
    const FileActionResult saved = document.save(path);
    if (!saved.ok)
        printNotices(saved.notices);
    return saved.ok;
}

bool loadConfigFile(const QString &path, ConfigImage &image, int family)
{
    EditorModel model;
    prepareEditor(model, family);
    ConfigDocument document(model, QString());
    const FileActionResult opened = document.open(path);
    if (!opened.ok) {
        printNotices(opened.notices);
        cliFileError(QStringLiteral("%1 is not a usable configuration file").arg(path));
        return false;
    }
    // "Programuj" sends what the editor builds: the file's name and the time of sending.
    document.buildImage();
    image.setBytes(0, document.image().config());
    return true;
}

}  // namespace kavdex
