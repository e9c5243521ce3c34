/*
 * Carries out the main window's file actions on one configuration. buildImage turns the editor
 * model into the ConfigImage and showImage turns it back. A snapshot of the image serves the
 * modified test, and a temporary copy serves the difference list. open and save pick the binary or
 * text format from the file name, and on success they end with takeSnapshot, so a file just loaded
 * or saved counts as unmodified.
 */
#include "app/ConfigDocument.h"

#include "base/Cp1250.h"
#include "config/BinaryConfigFile.h"
#include "config/BuildImage.h"
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/ShowImage.h"
#include "config/TextConfigFile.h"

#include <QDir>
#include <QFileInfo>

namespace kavdex {

namespace {

// The difference list starts after the file name that every build rewrites.
constexpr int kFirstComparedOffset = 151;

// One byte shown as its Windows-1250 character, for the difference list.
QString byteAsText(quint8 value)
{
    return fromCp1250(QByteArray(1, static_cast<char>(value)));
}

}  // namespace

ConfigDocument::ConfigDocument(EditorModel &model, const QString &programDir) : model_(model), configDir_(programDir)
{
    if (model_.configName().isEmpty())
        model_.setConfigName(QString::fromLatin1(kNewConfigName));
}

const QString &ConfigDocument::configName() const
{
    return model_.configName();
}

void ConfigDocument::setConfigPath(const QString &path)
{
    const QFileInfo info(path);
    model_.setConfigName(info.fileName());
    // absolutePath has no trailing separator, so one is added and configPath can simply join the
    // directory and the name.
    configDir_ = QDir::toNativeSeparators(info.absolutePath());
    if (!configDir_.endsWith(QDir::separator()))
        configDir_ += QDir::separator();
}

void ConfigDocument::buildImage()
{
    // The date stamp comes from now_, which setClock can replace.
    kavdex::buildImage(model_, image_, now_());
}

void ConfigDocument::showImage()
{
    kavdex::showImage(model_, image_);
}

bool ConfigDocument::checkModified()
{
    // The image is rebuilt first, so edits made since the last build take part in the comparison.
    buildImage();
    return isModified(image_, snapshot_);
}

void ConfigDocument::newConfiguration()
{
    loadDefaults(model_, phoneBase_);
    buildImage();
    takeSnapshot();
}

FileActionResult ConfigDocument::open(const QString &path)
{
    // setConfigPath changes the name and directory before the read is known to succeed, so both
    // are kept here for the restore on failure.
    const QString oldName = configName();
    const QString oldDir = configDir_;
    setConfigPath(path);
    FileActionResult result;
    if (opensAsBinary(configName())) {
        BinaryConfigReadResult read = BinaryConfigFile::read(path);
        if (!read.imageBytes.isEmpty())
            image_.setBytes(0, read.imageBytes);
        result.notices = read.notices;
        result.ok = read.loaded();
        if (result.ok) {
            // The snapshot is taken before any history bytes overwrite the buffer, so it holds the
            // configuration.
            showImage();
            takeSnapshot();
            if (read.hasHistory()) {
                // The history window reads the event memory from the start of the buffer.
                image_.setBytes(0, read.history);
                result.history = read.history;
            }
        }
    } else {
        TextConfigResult read = TextConfigFile::read(model_, path);
        result.ok = read.ok;
        result.notices = read.notices;
        result.log = read.log;
        if (result.ok) {
            buildImage();
            takeSnapshot();
        }
    }
    // On failure the earlier name and directory return, so configPath names the previous file
    // again.
    if (!result.ok) {
        model_.setConfigName(oldName);
        configDir_ = oldDir;
    }
    return result;
}

FileActionResult ConfigDocument::save(const QString &path)
{
    // The new path is taken before writing and stays even if the write fails.
    setConfigPath(path);
    FileActionResult result;
    if (savesAsBinary(configName())) {
        buildImage();
        const BinaryConfigWriteResult written = BinaryConfigFile::write(path, image_.config());
        result.ok = written.ok;
        result.notices = written.notices;
    } else {
        const TextConfigResult written = TextConfigFile::write(model_, path, now_(), banner_);
        result.ok = written.ok;
        result.notices = written.notices;
        result.log = written.log;
    }
    if (result.ok) {
        buildImage();
        takeSnapshot();
    }
    return result;
}

QStringList ConfigDocument::differences() const
{
    QStringList lines;
    // Every compared offset is read from the copy, so it must hold at least kConfigSize bytes.
    const QByteArray &copy = tempCopy_.bytes();
    for (int offset = kFirstComparedOffset; offset < ConfigImage::kConfigSize; ++offset) {
        const quint8 now = image_.byte(offset);
        const auto before = static_cast<quint8>(copy.at(offset));
        if (now == before)
            continue;
        // Offsets show one-based: index 151 changed from 66 to 65 reads "152@65 A <> 66 B".
        lines.append(QString::number(offset + 1) + QLatin1Char('@') + QString::number(now) + QLatin1Char(' ')
                     + byteAsText(now) + QLatin1String(" <> ") + QString::number(before) + QLatin1Char(' ')
                     + byteAsText(before));
    }
    return lines;
}

bool opensAsBinary(const QString &fileName)
{
    // The name is tested anywhere, in any case: "old.bcfg.txt" becomes "OLD.BCFG.TXT" and opens as
    // binary.
    return fileName.toUpper().contains(QLatin1String("BCFG"));
}

bool savesAsBinary(const QString &fileName)
{
    // Only the last suffix counts: "a.bcfg" saves as binary, but "old.bcfg.txt" has suffix "txt"
    // and saves as text.
    return QFileInfo(fileName).suffix().compare(QLatin1String("BCFG"), Qt::CaseInsensitive) == 0;
}

}  // namespace kavdex
