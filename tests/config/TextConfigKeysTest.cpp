/*
 * Checks the text-file key table against a Telmo editor. allKeys expands every block of
 * configKeyBlocks and scheduleKeyBlocks into concrete key names, each paired with the control id
 * it resolves to. The first test requires each key to find a control whose kind suits its
 * TextValue, and each radio pair to share a group with its partner. The second test requires names
 * to be distinct apart from CLIP_LENGTH.
 */
#include "TextConfigTestSupport.h"

#include "config/TextConfigKeys.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace kavdex;
using namespace kavdex::filetest;

namespace {

// Maps each value kind to the control kinds that can hold it. Position alone accepts two kinds,
// and any value outside the switch gives false.
bool kindFits(TextValue value, ControlKind kind)
{
    switch (value) {
    case TextValue::String:
    case TextValue::Float:
        return kind == ControlKind::Edit;
    case TextValue::Index:
    case TextValue::BellIndex:
    case TextValue::OutputMode:
        return kind == ControlKind::List;
    case TextValue::Bool:
    case TextValue::ScheduleMode:
        return kind == ControlKind::Check;
    case TextValue::Radio:
    case TextValue::RadioPair:
        return kind == ControlKind::Radio;
    case TextValue::Position:
        return kind == ControlKind::UpDown || kind == ControlKind::Slider;
    case TextValue::Action:
        return kind == ControlKind::ActionCell;
    }
    return false;
}

// One expanded key: its final name, its table entry and the control id found for it. The first
// test requires the id to be non-negative.
struct Visited {
    QString key;
    const TextKey *entry;
    int control;
};

// Every key of the table with the control it names, the way a reader of the
// table would find them (independent of the file code).
std::vector<Visited> allKeys(const EditorModel &m)
{
    std::vector<Visited> out;
    for (const auto blocks : {configKeyBlocks(), scheduleKeyBlocks()}) {
        for (const TextKeyBlock &block : blocks) {
            // The outer number fills the key name's first marker and the control's row, and the
            // inner number fills the next marker and the column. Because QString::arg replaces the
            // lowest-numbered marker, the outer number must be applied first.
            const bool indexed = block.outer != KeyIndex::None;
            for (int o = 1; o <= keyIndexCount(block.outer); ++o) {
                for (const TextKey &key : block.keys) {
                    const bool inner = key.inner != KeyIndex::None;
                    for (int k = 1; k <= keyIndexCount(key.inner); ++k) {
                        QString name = QString::fromLatin1(key.key);
                        QString control = QString::fromLatin1(key.control);
                        if (indexed)
                            name = name.arg(o);
                        if (inner)
                            name = name.arg(k);
                        int id = -1;
                        // A control name with its own marker is formatted with the outer number
                        // and looked up whole. Otherwise row and column are passed, with 0 where
                        // the block or key has no index.
                        if (control.contains(QLatin1Char('%')))
                            id = m.byName(control.arg(o));
                        else
                            id = m.id(control, indexed ? o : 0, inner ? k : 0);
                        out.push_back({name, &key, id});
                    }
                }
            }
        }
    }
    return out;
}

TEST(TextConfigKeys, EveryKeyNamesAnEditorControlOfAFittingKind)
{
    NewEditor editor(EditorFamily::Telmo);
    const std::vector<Visited> keys = allKeys(editor.model);
    for (const Visited &v : keys) {
        ASSERT_GE(v.control, 0) << v.key.toStdString();
        EXPECT_TRUE(kindFits(v.entry->value, editor.model.control(v.control).kind)) << v.key.toStdString();
        // The partner of a radio pair is found by its plain name and must sit in the same group as
        // the key's own control.
        if (v.entry->value == TextValue::RadioPair) {
            const int partner = editor.model.byName(QString::fromLatin1(v.entry->partner));
            ASSERT_GE(partner, 0) << v.key.toStdString();
            EXPECT_EQ(editor.model.control(partner).group, editor.model.control(v.control).group);
        }
    }
}

TEST(TextConfigKeys, KeysAreDistinctButClipLengthIsWrittenTwice)
{
    NewEditor editor(EditorFamily::Telmo);
    QSet<QString> seen;
    QStringList repeated;
    for (const Visited &v : allKeys(editor.model)) {
        // Names are compared in upper case, so keys that differ only in case also count as
        // repeats. A name met a third time would be listed twice.
        if (seen.contains(v.key.toUpper()))
            repeated.append(v.key);
        seen.insert(v.key.toUpper());
    }
    EXPECT_EQ(repeated, QStringList{QStringLiteral("CLIP_LENGTH")});
}

}  // namespace
