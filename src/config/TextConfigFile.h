#pragma once

#include "config/FileNotice.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kavdex {

class EditorModel;
class PrivateProfile;

struct TextConfigResult {
    // False: the save or open did not happen; the caller shows the notices
    // instead of its success box and takes no snapshot.
    bool ok = false;
    // Error boxes for the caller to show (empty on success).
    FileNotices notices;
    // Service-log lines ("Zapisano: ...", "Otwarto: ..." and the file's header lines).
    QStringList log;
};

// The text configuration file (.orv): key=value lines written from the editor
// controls and read back into them. `path` is ConfigDir + ConfigName.
class TextConfigFile {
public:
    // Updates the file in place (keys not written this time stay) and replaces
    // it atomically: on failure the old file stays whole. `banner` goes into
    // the header with the save time; the model's ConfigName as the original
    // file name.
    [[nodiscard]] static TextConfigResult write(EditorModel &model, const QString &path, const QDateTime &savedAt,
                                                const QString &banner);

    // Fills the editor from the file. A missing or unreadable file, or one
    // without a [CONFIG] section, leaves the editor unchanged.
    [[nodiscard]] static TextConfigResult read(EditorModel &model, const QString &path);

    // The same without file I/O.
    static void writeTo(EditorModel &model, PrivateProfile &profile, const QDateTime &savedAt, const QString &banner);
    // Returns the header's log lines.
    [[nodiscard]] static QStringList readFrom(EditorModel &model, const PrivateProfile &profile);
};

}  // namespace kavdex
