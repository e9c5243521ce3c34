/*
 * Shared helpers for the configuration tests: a fixed build time so built images repeat, UTF-8
 * literals for Polish texts, and an Editor that holds a model set up with a family and its
 * defaults, together with the image, phone base and log lines it fills.
 */
#pragma once

#include "config/BuildImage.h"
#include "config/ConfigImage.h"
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/ShowImage.h"

#include <QDateTime>
#include <QStringList>

namespace kavdex::test {

inline QDateTime stampTime()
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9));
}

inline QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A model as the main window has it after the family choice and "&Nowy".
struct Editor {
    explicit Editor(EditorFamily family = EditorFamily::Varno)
    {
        // The log hook is installed before the family and defaults are applied so that their
        // messages go to the hook. The log is then cleared, so each test sees only the lines its
        // own actions produce.
        model.setLog([this](const QString &line, LogStamp stamp) {
            log.append(line);
            stamps.append(stamp);
        });
        applyFamily(model, family);
        loadDefaults(model, phoneBase);
        log.clear();
        stamps.clear();
    }

    // Ids are looked up by base name plus row and column, both of which default to 0.
    int id(const char *base, int row = 0, int col = 0) const { return model.id(s(base), row, col); }
    QString text(const char *base, int row = 0, int col = 0) const { return model.text(id(base, row, col)); }
    // Every build uses the same stamp, so two builds of an unchanged model give equal images.
    void build() { buildImage(model, image, stampTime()); }
    quint8 byte(int offset) const { return image.byte(offset); }

    EditorModel model;
    ConfigImage image;
    QByteArray phoneBase;
    QStringList log;
    QList<LogStamp> stamps;
};

}  // namespace kavdex::test
