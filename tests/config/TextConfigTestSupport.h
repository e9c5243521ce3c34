/*
 * Shared helpers for the text configuration tests. They cover QString printing for gtest, UTF-8
 * strings, data and temporary files, and a fixed save time. editEverything changes every control,
 * and expectSameImage compares images byte by byte. NewEditor sets up a model for one family with
 * the defaults loaded, then offers lookups by control name and an image build.
 */
#pragma once

#include "base/Cp1250.h"
#include "config/BuildImage.h"
#include "config/ConfigImage.h"
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/ValueLists.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// gtest finds this overload for QString arguments, so failure messages print the text in quotes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace kavdex::filetest {

// Test sources hold Polish text as UTF-8 literals, and this turns them into QString.
inline QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A fixed save time keeps built images the same between runs.
inline QDateTime saveTime()
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9));
}

inline QString testBanner()
{
    return QStringLiteral("Kavdex-5.2.19 [test]");
}

inline QString dataFile(const char *name)
{
    // KAVDEX_CONFIG_TEST_DATA must be defined as the data directory when this header is compiled.
    return QStringLiteral(KAVDEX_CONFIG_TEST_DATA "/") + s(name);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void storeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Writes nothing if the file cannot be opened for writing.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Moves every control away from its default, as a user might, through the
// controls themselves rather than through the key table.
inline void editEverything(EditorModel &m)
{
    for (int id = 0; id < m.count(); ++id) {
        const Control &c = m.control(id);
        const QString &name = c.name;
        // The reader fixes these four inputs and input 1's deaf time.
        const bool fixedInput =
            (name.startsWith(QLatin1String("InputNC_")) || name.startsWith(QLatin1String("InputNO_")))
            && name.section(QLatin1Char('_'), 1).toInt() <= 4;
        // section('_', 1) takes the number after the first underscore, so InputNC_1 to InputNC_4
        // and InputNO_1 to InputNO_4 are skipped.
        if (fixedInput || name == QLatin1String("InputDeaf_1"))
            continue;
        switch (c.kind) {
        case ControlKind::Edit: {
            // Plain edits get ż to exercise CP1250 and the id to keep every value distinct.
            QString text = QStringLiteral("%1ż%2").arg(id % 97).arg(id);
            // Dates get month id%9+1 and day 10 to 18, and times id%24:id%60, so all pass the
            // schedule check. For id 40 that is 2025-05-14 and 16:40. Sensor levels get one
            // decimal between -20 and 29.
            if (name.startsWith(QLatin1String("SchDate")))
                text = QStringLiteral("2025-%1-1%2").arg(id % 9 + 1, 2, 10, QLatin1Char('0')).arg(id % 9);
            else if (name.startsWith(QLatin1String("SchTime")))
                text =
                    QStringLiteral("%1:%2").arg(id % 24, 2, 10, QLatin1Char('0')).arg(id % 60, 2, 10, QLatin1Char('0'));
            else if (name.startsWith(QLatin1String("EditCzujka")))
                text = QStringLiteral("%1.%2").arg(id % 50 - 20).arg(id % 10);
            // Texts are cut to maxLength, and a maxLength of 0 or less leaves them whole.
            if (c.maxLength > 0)
                text = text.left(c.maxLength);
            m.setText(id, text);
            break;
        }
        case ControlKind::Check:
            m.setChecked(id, !c.checked);
            break;
        case ControlKind::Radio:
            // Only unchecked buttons are chosen, so in each group the last unchecked button in id
            // order ends up chosen.
            if (!c.checked)
                m.choose(id);
            break;
        case ControlKind::List:
            if (!c.items.isEmpty())
                m.userSelect(id, static_cast<int>((id * 7 + 3) % c.items.size()));
            break;
        case ControlKind::ActionCell:
            // Each action cell takes the item after position id and the colour of that same code.
            m.setText(id, c.items.at((id + 1) % c.items.size()));
            m.setColour(id, actionColour((id + 1) % static_cast<int>(c.items.size())));
            break;
        case ControlKind::UpDown:
        case ControlKind::Slider:
            // Position maximum - 1 is still inside the control's range.
            m.setPosition(id, c.maximum - 1);
            break;
        case ControlKind::Memo:
            // The memo lines include a blank line and Polish letters.
            m.setLines(id, {QStringLiteral("pierwsza"), QString(), QStringLiteral("trzecia ąę")});
            break;
        default:
            break;
        }
    }
}

// Names the first offset where two images differ.
inline void expectSameImage(const QByteArray &actual, const QByteArray &expected)
{
    // Stops at the first size or byte difference and names its offset. Bytes are cast to quint8 so
    // they print as 0 to 255.
    ASSERT_EQ(actual.size(), expected.size());
    for (int offset = 0; offset < actual.size(); ++offset)
        ASSERT_EQ(static_cast<quint8>(actual.at(offset)), static_cast<quint8>(expected.at(offset)))
            << "offset " << offset;
}

// The editor as the main window has it after the family choice and "&Nowy".
struct NewEditor {
    // Applies the family first, then loads the defaults with phoneBase.
    explicit NewEditor(EditorFamily family = EditorFamily::Varno)
    {
        applyFamily(model, family);
        loadDefaults(model, phoneBase);
    }

    // Controls are found by base name, row and column, with 0 for a control that has no row or
    // column.
    int id(const char *base, int row = 0, int col = 0) const { return model.id(s(base), row, col); }
    QString text(const char *base, int row = 0, int col = 0) const { return model.text(id(base, row, col)); }
    int index(const char *base, int row = 0, int col = 0) const { return model.itemIndex(id(base, row, col)); }
    bool checked(const char *base, int row = 0, int col = 0) const { return model.checked(id(base, row, col)); }
    int position(const char *base) const { return model.position(id(base)); }

    // Builds into a fresh ConfigImage at saveTime and returns only its config bytes.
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
