#pragma once

#include "base/Cp1250.h"
#include "config/BuildImage.h"
#include "config/ConfigImage.h"
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace kavdex::filetest {

inline QString s(const char *utf8) { return QString::fromUtf8(utf8); }

inline QDateTime saveTime() { return QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)); }

inline QString testBanner() { return QStringLiteral("Kavdex-5.2.19 [test]"); }

inline QString dataFile(const char *name) { return QStringLiteral(KAVDEX_CONFIG_TEST_DATA "/") + s(name); }

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void storeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The editor as the main window has it after the family choice and "&Nowy".
struct NewEditor {
    explicit NewEditor(EditorFamily family = EditorFamily::Varno)
    {
        applyFamily(model, family);
        loadDefaults(model, phoneBase);
    }

    int id(const char *base, int row = 0, int col = 0) const { return model.id(s(base), row, col); }
    QString text(const char *base, int row = 0, int col = 0) const { return model.text(id(base, row, col)); }
    int index(const char *base, int row = 0, int col = 0) const { return model.itemIndex(id(base, row, col)); }
    bool checked(const char *base, int row = 0, int col = 0) const { return model.checked(id(base, row, col)); }
    int position(const char *base) const { return model.position(id(base)); }

    QByteArray image()
    {
        ConfigImage built;
        buildImage(model, built, saveTime());
        return built.configBytes();
    }

    EditorModel model;
    QByteArray phoneBase;
};

}  // namespace kavdex::filetest
