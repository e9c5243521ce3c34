/*
 * Saves the editor's controls to a key=value profile file and loads them back. The key tables are
 * expanded by forEachKey into concrete key names and control ids. writeKey and readKey then
 * convert each key according to its TextValue kind. write loads the existing file first, so keys
 * it does not touch survive; writeTo then adds the header, the config keys, the description lines
 * and the schedule keys, and the file is saved. read rejects a missing file, an unreadable file or
 * one without the config section, then hands off to readFrom. readFrom reads the config blocks
 * with their after-block steps, then the header, the description and the fixed input values, then
 * the schedules, and runs the schedule check once at the end.
 */
#include "config/TextConfigFile.h"

#include "base/PrivateProfile.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/FieldCodecs.h"
#include "config/Schedules.h"
#include "config/TextConfigKeys.h"
#include "config/ValueLists.h"

#include <QFileInfo>

#include <cmath>

namespace kavdex {

namespace {

namespace texts {
// These texts go into the log and into error notices. The header ones prefix the values that
// readFrom returns as log lines.
const QString kSaved = QStringLiteral("Zapisano: ");
const QString kOpened = QStringLiteral("Otwarto: ");
const QString kSaveError = QStringLiteral("Błąd zapisywania konfiguracji");
const QString kMissingFile = QStringLiteral("Błąd otwarcia konfiguracji z pliku ");
const QString kReadError = QStringLiteral("Błąd otwarcia konfiguracji z pliku");
const QString kNoConfiguration = QStringLiteral("Plik nie zawiera konfiguracji: ");
const QString kHeaderDate = QStringLiteral(" Data pliku konfiguracji          : ");
const QString kHeaderDateJoin = QStringLiteral(" / ");
const QString kHeaderApp = QStringLiteral(" Konfiguracja utworzona programem : ");
const QString kHeaderName = QStringLiteral(" Oryginalna nazwa pliku           : ");
}  // namespace texts

// A memo longer than this is not a description; the cap keeps a damaged
// count from stalling the reader.
constexpr int kMaxDescriptionLines = 10000;

// Inputs whose NO/NC choice the module fixes.
constexpr int kFixedModeInputs = 4;
constexpr int kInputReadAsNc = 4;  // the reader's last step sets it to NO again
// After the config blocks are read, readFrom sets input 1's deaf-time list to entry 9, whatever
// the file holds.
constexpr int kTestInput = 1;
constexpr int kTestInputDeafEntry = 9;

// Section names, built once as QString for every profile call.
const QString kConfig = QString::fromLatin1(kConfigSection);
const QString kHeader = QString::fromLatin1(kHeaderSection);
const QString kOther = QString::fromLatin1(kOtherSection);

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// key refers to an entry of a static constexpr table, so the reference outlives any KeyAt.
struct KeyAt {
    const TextKey &key;
    QString name;  // the key as it stands in the file
    int control;   // id in the model
    int outer;     // 1-based outer index, 0 for single keys
};

// A control name containing '%' names a separate control per outer index; e.g. "fNFC%1" with outer
// 3 is looked up by name as "fNFC3". Any other name goes through the model's indexed id, with
// outer and inner left at 0 when they are unused.
int controlId(const EditorModel &m, const TextKey &key, int outer, int inner)
{
    const QString name = latin(key.control);
    if (name.contains(QLatin1Char('%')))
        return m.byName(name.arg(outer));
    return m.id(name, outer, inner);
}

// Calls fn for every key of the blocks in file order, skipping family 4's
// keys in the other families.
template <typename Fn>
void forEachKey(const EditorModel &m, std::span<const TextKeyBlock> blocks, Fn &&fn,
                const std::function<void(const TextKeyBlock &)> &afterBlock = {})
{
    const bool telmo = isQebFamily(m.family());
    for (const TextKeyBlock &block : blocks) {
        const bool indexed = block.outer != KeyIndex::None;
        // keyIndexCount(None) is 1, so a block without an index runs exactly once.
        for (int outer = 1; outer <= keyIndexCount(block.outer); ++outer) {
            for (const TextKey &key : block.keys) {
                if (key.telmoOnly && !telmo)
                    continue;
                const bool hasInner = key.inner != KeyIndex::None;
                for (int inner = 1; inner <= keyIndexCount(key.inner); ++inner) {
                    // Each arg fills the lowest remaining placeholder. For example,
                    // "ALARM_ACTION.%1.%2" with outer 3 and inner 2 becomes "ALARM_ACTION.3.2".
                    QString name = latin(key.key);
                    if (indexed)
                        name = name.arg(outer);
                    if (hasInner)
                        name = name.arg(inner);
                    const int o = indexed ? outer : 0;
                    fn(KeyAt{key, name, controlId(m, key, o, hasInner ? inner : 0), o});
                }
            }
        }
        // Runs once per block, after all its outer rounds, so a hook sees every key of the block
        // already processed.
        if (afterBlock)
            afterBlock(block);
    }
}

// Edit text as a number for the file: '.' decimal, as few digits as needed;
// text that is no number counts as 0.
QString floatText(const QString &edit)
{
    // For example, " 21.50" becomes "21.5" and "abc" becomes "0". Comparing with 0.0 also maps
    // -0.0 to +0.0, so "-0" is never written. The 'g' format with precision 15 drops trailing
    // zeros.
    bool ok = false;
    double value = edit.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value == 0.0)
        value = 0.0;
    return QString::number(value, 'g', 15);
}

void writeKey(EditorModel &m, PrivateProfile &p, const KeyAt &at)
{
    const int id = at.control;
    switch (at.key.value) {
    case TextValue::String:
    case TextValue::Action:
        p.writeString(kConfig, at.name, m.text(id));
        break;
    case TextValue::BellIndex:
        // An unselected list (-1) is set to entry 0 in the model before writing, so the file and
        // the editor agree.
        if (m.itemIndex(id) < 0)
            m.setItemIndex(id, 0);
        p.writeInteger(kConfig, at.name, m.itemIndex(id));
        break;
    case TextValue::Index:
        p.writeInteger(kConfig, at.name, m.itemIndex(id));
        break;
    case TextValue::Bool:
    case TextValue::Radio:
    case TextValue::ScheduleMode:
        p.writeBool(kConfig, at.name, m.checked(id));
        break;
    case TextValue::RadioPair:
        // Stored as the integer 1 or 0; readKey chooses this control only on exactly 1.
        p.writeInteger(kConfig, at.name, m.checked(id) ? 1 : 0);
        break;
    case TextValue::Position:
        p.writeInteger(kConfig, at.name, m.position(id));
        break;
    case TextValue::Float:
        p.writeString(kConfig, at.name, floatText(m.text(id)));
        break;
    case TextValue::OutputMode:
        p.writeInteger(kConfig, at.name, outputModeToByte(m.itemIndex(id)));
        break;
    }
}

// Each read falls back to the key table's defaultNumber or defaultText when the key is absent.
void readKey(EditorModel &m, const PrivateProfile &p, const KeyAt &at)
{
    const int id = at.control;
    const TextKey &key = at.key;
    const auto number = [&] { return p.readInteger(kConfig, at.name, key.defaultNumber); };
    const auto flag = [&] { return p.readBool(kConfig, at.name, key.defaultNumber != 0); };
    switch (key.value) {
    case TextValue::String:
        m.setText(id, p.readString(kConfig, at.name, QString::fromUtf8(key.defaultText)));
        break;
    case TextValue::Action:
        m.setText(id, p.readString(kConfig, at.name, QString::fromUtf8(key.defaultText)));
        // The colour comes from the action code parsed from the text just set.
        m.setColour(id, actionColour(actionCodeOf(m, id)));
        break;
    case TextValue::Index:
        m.setItemIndex(id, number());
        break;
    case TextValue::BellIndex: {
        const int index = number();
        // An index outside the control's item list becomes 0; e.g. 7 with five items gives 0.
        m.setItemIndex(id, index >= 0 && index < m.control(id).items.size() ? index : 0);
        break;
    }
    case TextValue::Bool:
        m.setChecked(id, flag());
        break;
    case TextValue::Radio:
        if (flag())
            m.choose(id);
        break;
    case TextValue::RadioPair:
        // Any value other than 1 chooses the partner radio, which is looked up by name.
        m.choose(number() == 1 ? id : m.byName(latin(key.partner)));
        break;
    case TextValue::Position:
        m.setPosition(id, number());
        break;
    case TextValue::Float:
        // Text is converted to tenths and formatted again, so the edit always shows the same form
        // whatever the file's spelling.
        m.setText(id, formatTenths(temperatureTenths(p.readString(kConfig, at.name, QStringLiteral("0")))));
        break;
    case TextValue::OutputMode: {
        // Only a byte value names a mode; anything else leaves none chosen.
        const int byte = number();
        m.setItemIndex(id, byte >= 0 && byte <= 0xFF ? outputModeFromByte(byte) : -1);
        break;
    }
    case TextValue::ScheduleMode:
        // The row switch's check runs once for all rows after the last one is read.
        setScheduleMode(m, at.outer, flag());
        break;
    }
}

// ForceInputModes follows the INPUT_NC block and sets inputs 1 to 3 to NO and input 4 to NC.
// RunOutputModeChange follows the output-mode block and runs for each output before the
// OUTPUT_PARAM keys of the next block are read.
void afterReadingBlock(EditorModel &m, const TextKeyBlock &block)
{
    switch (block.after) {
    case AfterBlock::Nothing:
        break;
    case AfterBlock::ForceInputModes:
        for (int i = 1; i <= kFixedModeInputs; ++i)
            m.choose(m.id(i == kInputReadAsNc ? QStringLiteral("InputNC") : QStringLiteral("InputNO"), i));
        break;
    case AfterBlock::RunOutputModeChange:
        for (int j = 1; j <= kOutputCount; ++j)
            outputModeChanged(m, j);
        break;
    }
}

// Description keys are numbered from 0, matching the QStringList index.
QString descriptionKey(int line)
{
    return latin(DescriptionKeys::kLine).arg(line);
}

}  // namespace

void TextConfigFile::writeTo(EditorModel &m, PrivateProfile &p, const QDateTime &savedAt, const QString &banner)
{
    p.writeString(kHeader, latin(HeaderKeys::kDate), savedAt.toString(QStringLiteral("yyyy-MM-dd")));
    p.writeString(kHeader, latin(HeaderKeys::kTime), savedAt.toString(QStringLiteral("hh:mm:ss")));
    p.writeString(kHeader, latin(HeaderKeys::kApp), banner);
    p.writeString(kHeader, latin(HeaderKeys::kOriginalFileName), m.configName());

    forEachKey(m, configKeyBlocks(), [&](const KeyAt &at) { writeKey(m, p, at); });

    const QStringList lines = m.control(m.byName(latin(DescriptionKeys::kControl))).lines;
    p.writeInteger(kOther, latin(DescriptionKeys::kCount), static_cast<int>(lines.size()));
    for (int n = 0; n < lines.size(); ++n)
        p.writeString(kOther, descriptionKey(n), lines.at(n));

    forEachKey(m, scheduleKeyBlocks(), [&](const KeyAt &at) { writeKey(m, p, at); });
}

QStringList TextConfigFile::readFrom(EditorModel &m, const PrivateProfile &p)
{
    forEachKey(
        m, configKeyBlocks(), [&](const KeyAt &at) { readKey(m, p, at); },
        [&](const TextKeyBlock &block) { afterReadingBlock(m, block); });

    const QString missing = latin(HeaderKeys::kMissingDate);
    // A missing date or time reads as kMissingDate; a missing app or name reads as empty.
    const QStringList header = {
        texts::kHeaderDate + p.readString(kHeader, latin(HeaderKeys::kDate), missing) + texts::kHeaderDateJoin
            + p.readString(kHeader, latin(HeaderKeys::kTime), missing),
        texts::kHeaderApp + p.readString(kHeader, latin(HeaderKeys::kApp), QString()),
        texts::kHeaderName + p.readString(kHeader, latin(HeaderKeys::kOriginalFileName), QString()),
    };

    // A damaged count is clamped; e.g. -5 gives 0 and 20000 gives 10000.
    const int count = std::clamp(p.readInteger(kOther, latin(DescriptionKeys::kCount), 0), 0, kMaxDescriptionLines);
    QStringList lines;
    for (int n = 0; n < count; ++n)
        lines.append(p.readString(kOther, descriptionKey(n), QString()));
    m.setLines(m.byName(latin(DescriptionKeys::kControl)), lines);

    // These run after the config blocks, so they override what the file said for the deaf time and
    // the NO/NC choice of inputs 1 to 4.
    m.setItemIndex(m.id(QStringLiteral("InputDeaf"), kTestInput), kTestInputDeafEntry);
    for (int i = 1; i <= kFixedModeInputs; ++i)
        m.choose(m.id(QStringLiteral("InputNO"), i));

    // Schedule modes are set without the per-row check, and checkSchedules then checks all rows
    // together.
    forEachKey(m, scheduleKeyBlocks(), [&](const KeyAt &at) { readKey(m, p, at); });
    checkSchedules(m);
    return header;
}

// The "saved" log line is added even when saving fails. If the file cannot be loaded, nothing is
// written, ok stays false and the error notice is added.
TextConfigResult TextConfigFile::write(EditorModel &m, const QString &path, const QDateTime &savedAt,
                                       const QString &banner)
{
    TextConfigResult result;
    result.log.append(texts::kSaved + path);
    PrivateProfile::LoadResult loaded = PrivateProfile::load(path);
    if (loaded.error.isEmpty()) {
        writeTo(m, loaded.profile, savedAt, banner);
        result.ok = loaded.profile.save(path);
    }
    if (!result.ok)
        result.notices.append({FileNotice::Kind::Error, texts::kSaveError});
    return result;
}

// A missing file adds no log line. A load error adds the "opened" line followed by the error
// notice.
TextConfigResult TextConfigFile::read(EditorModel &m, const QString &path)
{
    TextConfigResult result;
    if (!QFileInfo::exists(path)) {
        result.notices.append({FileNotice::Kind::Error, texts::kMissingFile + path});
        return result;
    }
    const PrivateProfile::LoadResult loaded = PrivateProfile::load(path);
    if (!loaded.error.isEmpty()) {
        result.log.append(texts::kOpened + path);
        result.notices.append({FileNotice::Kind::Error, texts::kReadError});
        return result;
    }
    // Any text file reads as a profile; without the section it is not a configuration, and
    // reading it would only put the defaults in place of the user's editor.
    if (!loaded.profile.hasSection(kConfig)) {
        result.notices.append({FileNotice::Kind::Error, texts::kNoConfiguration + path});
        return result;
    }
    result.log.append(texts::kOpened + path);
    result.log.append(readFrom(m, loaded.profile));
    result.ok = true;
    return result;
}

}  // namespace kavdex
