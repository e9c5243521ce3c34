#pragma once

#include "config/ConfigImage.h"
#include "config/FileNotice.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kavdex {

class EditorModel;

// The .bCFG file: the 5120 image bytes, optionally followed by 8000 bytes of
// event history, then a 0 byte and the 16-bit sum of everything before it
// (high byte first).
namespace binary_config {
inline constexpr qsizetype kImageSize = ConfigImage::kConfigSize;
inline constexpr qsizetype kHistorySize = kEventRingSize;
inline constexpr qsizetype kTrailerSize = 3;
inline constexpr qsizetype kConfigFileSize = kImageSize + kTrailerSize;                   // 5123
inline constexpr qsizetype kCombinedFileSize = kImageSize + kHistorySize + kTrailerSize;  // 13123
// Files of this size or larger are refused before anything is read.
inline constexpr qsizetype kRefusedSize = 20000;
}  // namespace binary_config

struct BinaryConfigReadResult {
    enum class Outcome {
        Loaded,     // sum matched: the caller runs ShowImage and takes the snapshot
        Refused,    // 20000 bytes or more: nothing was read
        ReadError,  // the file could not be opened or read, or is shorter than the trailer
        BadSum,     // trailer does not match: imageBytes still go into the buffer
    };
    Outcome outcome = Outcome::ReadError;
    // The first S - 3 bytes of the file, for the image buffer from offset 0.
    // Set for Loaded and BadSum; may be shorter or longer than 5120 bytes.
    QByteArray imageBytes;
    // The 8000 history bytes of a combined (13123-byte) file that loaded.
    QByteArray history;
    std::optional<quint16> sum;
    // Sum box, then the error box or the success boxes.
    FileNotices notices;

    [[nodiscard]] bool loaded() const { return outcome == Outcome::Loaded; }
    [[nodiscard]] bool hasHistory() const { return !history.isEmpty(); }
};

struct BinaryConfigWriteResult {
    // False: nothing was saved; the caller shows the notices instead of its
    // success box.
    bool ok = false;
    // Empty when ok; else the error box "Błąd zapisu pliku " + full path.
    FileNotices notices;
};

class BinaryConfigFile {
public:
    // Sum of the bytes, each 0..255, modulo 65536.
    [[nodiscard]] static quint16 checksum(QByteArrayView bytes);

    // The file bytes for the first 5120 bytes of image (zero-padded if the
    // view is shorter), with the history part when one is given (8000 bytes,
    // zero-padded or cut).
    [[nodiscard]] static QByteArray encode(QByteArrayView image, QByteArrayView history = {});

    // Interprets file content as the reader does (no I/O; notices name path).
    [[nodiscard]] static BinaryConfigReadResult decode(const QByteArray &fileBytes, const QString &path);

    [[nodiscard]] static BinaryConfigReadResult read(const QString &path);

    // Replaces the file atomically: on failure the old file stays whole.
    [[nodiscard]] static BinaryConfigWriteResult write(const QString &path, QByteArrayView image);

    // The open action's binary branch: the file's bytes go into the buffer
    // (also when the sum fails; the editor and the snapshot then stay as they
    // are); when the sum matches, ShowImage runs and the snapshot is taken, and
    // only then is a combined file's history copied to the start of the buffer,
    // where the history window reads it. The caption and the boxes are the
    // caller's.
    [[nodiscard]] static BinaryConfigReadResult open(const QString &path, ConfigImage &image, EditorModel &model,
                                                     ConfigSnapshot &snapshot);

    // Opening looks for "BCFG" anywhere in the upper-cased file name; saving
    // writes binary only for the extension ".BCFG" (any case).
    [[nodiscard]] static bool opensAsBinary(const QString &fileName);
    [[nodiscard]] static bool savesAsBinary(const QString &fileName);

    [[nodiscard]] static QString readErrorText(const QString &path);
    [[nodiscard]] static QString writeErrorText(const QString &path);
};

}  // namespace kavdex
