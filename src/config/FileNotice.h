#pragma once

#include <QList>
#include <QString>

namespace kavdex {

// A message box that a file reader or writer asks its caller to show, in the
// order of the list it comes in; the core itself never shows anything.
struct FileNotice {
    enum class Kind {
        Plain,        // no icon
        Information,  // information icon
        Error,        // error icon
    };
    Kind kind = Kind::Plain;
    QString text;

    friend bool operator==(const FileNotice &, const FileNotice &) = default;
};

using FileNotices = QList<FileNotice>;

}  // namespace kavdex
