#pragma once

#include "config/ConfigImage.h"
#include "config/FileNotice.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace kavdex {

class EditorModel;

// What a file action leaves for the window to show: the boxes in order, the
// service-log lines, and the history part of a combined binary file.
struct FileActionResult {
    bool ok = false;
    FileNotices notices;
    QStringList log;
    QByteArray history;
};

// The configuration being edited: the editor model, the ConfigImage with its
// snapshot and temporary copy, and the name and directory of its file. The
// steps of the main window's file actions live here; the questions and
// dialogs stay with the window.
class ConfigDocument {
public:
    ConfigDocument(EditorModel &model, const QString &programDir);

    [[nodiscard]] EditorModel &model() { return model_; }
    [[nodiscard]] ConfigImage &image() { return image_; }
    [[nodiscard]] const ConfigImage &image() const { return image_; }
    [[nodiscard]] QByteArray &phoneBase() { return phoneBase_; }
    [[nodiscard]] const ConfigSnapshot &snapshot() const { return snapshot_; }
    [[nodiscard]] const ConfigTempCopy &tempCopy() const { return tempCopy_; }

    [[nodiscard]] const QString &configName() const;
    [[nodiscard]] const QString &configDir() const { return configDir_; }
    [[nodiscard]] QString configPath() const { return configDir_ + configName(); }
    void setConfigDir(const QString &directory) { configDir_ = directory; }
    // Takes the name and the directory (with a trailing separator) from a path.
    void setConfigPath(const QString &path);

    void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }
    void setBanner(const QString &banner) { banner_ = banner; }

    // `form2tab`, `tab2form`, `storeEepTable`, `tab2temp`.
    void buildImage();
    void showImage();
    void takeSnapshot() { snapshot_.take(image_); }
    void takeTempCopy() { tempCopy_.take(image_); }

    // BuildImage, then the comparison with the snapshot (the date stamp excepted).
    [[nodiscard]] bool checkModified();

    // The defaults of a new configuration, BuildImage and the snapshot.
    void newConfiguration();

    // The open action after its question and dialog: binary when the
    // upper-cased name holds "BCFG", text otherwise. A file that does not
    // load leaves the name, the editor and the snapshot as they were.
    [[nodiscard]] FileActionResult open(const QString &path);
    // The save action after its questions: binary when the upper-cased
    // extension is ".BCFG", text otherwise; on success BuildImage and the
    // snapshot follow.
    [[nodiscard]] FileActionResult save(const QString &path);

    // `cmpTabTemp`: one text per image byte (offsets 151..5119) that differs
    // from the temporary copy.
    [[nodiscard]] QStringList differences() const;

private:
    EditorModel &model_;
    ConfigImage image_;
    ConfigSnapshot snapshot_;
    ConfigTempCopy tempCopy_;
    QByteArray phoneBase_;
    QString configDir_;
    QString banner_;
    std::function<QDateTime()> now_ = [] { return QDateTime::currentDateTime(); };
};

// The file-name tests of the open and save actions.
[[nodiscard]] bool opensAsBinary(const QString &fileName);
[[nodiscard]] bool savesAsBinary(const QString &fileName);

}  // namespace kavdex
