/*
 * Keeps an INI file as sections of whole lines, so that a save writes back every untouched line as
 * it was read. Each section hashes folded keys to the index of their first line, and sectionIndex_
 * does the same for folded section names. Reads go through findSection and findLine, and writes
 * through sectionForWrite and writeString. Blank lines at a section's end wait in blankTail, so
 * appending a key never shifts an index already stored.
 */
#include "base/PrivateProfile.h"

#include "base/AtomicSave.h"
#include "base/Cp1250.h"

#include <QFile>

namespace kavdex {

namespace {

// Trims, then strips one matching pair of double or single quotes: "\"a b\"" gives "a b", while
// "'x\"" or a lone quote stays as it is.
QString unquote(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// "$1F" and "0x1f" both read as hex 31, and anything else as decimal; a partly numeric text such
// as "12abc" gives nullopt, so callers fall back to their default.
std::optional<int> parseInteger(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    int number = 0;
    if (t.startsWith(u'$'))
        number = t.mid(1).toInt(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        number = t.mid(2).toInt(&ok, 16);
    else
        number = t.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

}  // namespace

// Names match after trimming and case folding, so " Port " and "PORT" are the same key.
QString PrivateProfile::fold(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

PrivateProfile PrivateProfile::fromBytes(QByteArrayView bytes)
{
    PrivateProfile profile;
    // The first section has no header and holds the lines before the first "[", so they are
    // written back too.
    profile.sections_.push_back(Section{});
    const QString text = fromCp1250(bytes);
    QStringList lines = text.split(u'\n');
    // Without this, a file ending in a line break would gain an empty last line, and every save
    // would add one more blank line.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            Section section;
            // Without a closing bracket the name runs to the end of the line.
            section.name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
            section.hasHeader = true;
            section.lines.push_back(Line{line, {}, {}});
            const QString folded = fold(section.name);
            profile.sections_.push_back(std::move(section));
            // Only the first section of a name is indexed; later duplicates are kept as text but
            // never read or written.
            if (!profile.sectionIndex_.contains(folded))
                profile.sectionIndex_.insert(folded, static_cast<int>(profile.sections_.size() - 1));
            continue;
        }
        Line entry{line, {}, {}};
        const qsizetype eq = line.indexOf(u'=');
        // A line that starts with '=' or is a ';' comment carries no key and is only kept as text.
        if (eq > 0 && !trimmed.startsWith(u';')) {
            entry.key = line.left(eq).trimmed();
            entry.value = line.mid(eq + 1);
        }
        profile.addLine(profile.sections_.back(), std::move(entry));
    }
    return profile;
}

void PrivateProfile::addLine(Section &section, Line line)
{
    // The header (or the first line before any header) is never part of the tail.
    if (!section.lines.empty() && line.text.trimmed().isEmpty()) {
        section.blankTail.push_back(std::move(line));
        return;
    }
    // A non-blank line shows that the held blanks lie inside the section, so they move into lines
    // ahead of it.
    for (Line &blank : section.blankTail)
        section.lines.push_back(std::move(blank));
    section.blankTail.clear();
    const QString folded = line.key.isEmpty() ? QString() : fold(line.key);
    appendLine(section, std::move(line), folded);
}

void PrivateProfile::appendLine(Section &section, Line line, const QString &foldedKey)
{
    // The index is the line's position in lines, which only grows by appending, so stored indexes
    // stay valid.
    if (!foldedKey.isEmpty() && !section.keyIndex.contains(foldedKey))
        section.keyIndex.insert(foldedKey, static_cast<int>(section.lines.size()));
    section.lines.push_back(std::move(line));
}

PrivateProfile::LoadResult PrivateProfile::load(const QString &path)
{
    LoadResult result;
    QFile file(path);
    if (!file.exists()) {
        result.profile = fromBytes({});
        return result;
    }
    result.existed = true;
    // An unreadable file still gives an empty profile, so callers can go on with defaults while
    // existed and error report what happened.
    if (!file.open(QIODevice::ReadOnly)) {
        result.profile = fromBytes({});
        result.error = file.errorString();
        return result;
    }
    result.profile = fromBytes(file.readAll());
    return result;
}

QByteArray PrivateProfile::toBytes() const
{
    QString text;
    for (const Section &section : sections_) {
        // Each section's blank tail follows its lines, which puts a key added later before those
        // blank lines.
        for (const auto *part : {&section.lines, &section.blankTail}) {
            for (const Line &line : *part) {
                // Every line ends with CR LF, the last one included.
                text += line.text;
                text += QLatin1String("\r\n");
            }
        }
    }
    return toCp1250(text);
}

bool PrivateProfile::save(const QString &path, QString *error) const
{
    const SaveResult saved = saveFileAtomically(path, toBytes());
    if (!saved.ok() && error)
        *error = saved.error;
    return saved.ok();
}

const PrivateProfile::Section *PrivateProfile::findSection(const QString &name) const
{
    const auto it = sectionIndex_.constFind(fold(name));
    return it == sectionIndex_.constEnd() ? nullptr : &sections_[static_cast<size_t>(*it)];
}

const PrivateProfile::Line *PrivateProfile::findLine(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return nullptr;
    const auto it = s->keyIndex.constFind(fold(key));
    return it == s->keyIndex.constEnd() ? nullptr : &s->lines[static_cast<size_t>(*it)];
}

bool PrivateProfile::hasSection(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool PrivateProfile::hasKey(const QString &section, const QString &key) const
{
    return findLine(section, key) != nullptr;
}

QStringList PrivateProfile::sections() const
{
    QStringList names;
    for (const Section &section : sections_) {
        // Only the first section of each name is listed, the one findSection returns.
        if (section.hasHeader && findSection(section.name) == &section)
            names.append(section.name);
    }
    return names;
}

QStringList PrivateProfile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = findSection(section)) {
        for (const Line &line : s->lines) {
            // A key counts only where keyIndex points at this very line, so a duplicated key is
            // listed once.
            if (!line.key.isEmpty() && s->keyIndex.value(fold(line.key)) == &line - s->lines.data())
                names.append(line.key);
        }
    }
    return names;
}

std::optional<QString> PrivateProfile::value(const QString &section, const QString &key) const
{
    const Line *line = findLine(section, key);
    if (!line)
        return std::nullopt;
    return unquote(line->value);
}

QString PrivateProfile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

int PrivateProfile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const auto text = value(section, key);
    if (!text)
        return defaultValue;
    return parseInteger(*text).value_or(defaultValue);
}

bool PrivateProfile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // The default travels as 1 or 0 through readInteger, so a value that is no number gives the
    // default, and "2" reads as true.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

PrivateProfile::Section &PrivateProfile::sectionForWrite(const QString &name)
{
    if (const Section *s = findSection(name))
        return sections_[static_cast<size_t>(s - sections_.data())];
    Section section;
    section.name = name.trimmed();
    section.hasHeader = true;
    section.lines.push_back(Line{QLatin1Char('[') + section.name + QLatin1Char(']'), {}, {}});
    sections_.push_back(std::move(section));
    // A new section goes at the end of the file, after the blank tail of the section before it.
    sectionIndex_.insert(fold(name), static_cast<int>(sections_.size() - 1));
    return sections_.back();
}

void PrivateProfile::writeString(const QString &section, const QString &key, const QString &text)
{
    // A line break in a value would end its line and let the rest pose as
    // further keys or sections.
    QString value = text;
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    Section &s = sectionForWrite(section);
    const QString folded = fold(key);
    const auto it = s.keyIndex.constFind(folded);
    // An existing key keeps its place, but its line is rebuilt from the trimmed key, so "Port =
    // COM1" becomes "Port=COM2" without the original spaces.
    if (it != s.keyIndex.constEnd()) {
        Line &line = s.lines[static_cast<size_t>(*it)];
        line.value = value;
        line.text = line.key + QLatin1Char('=') + value;
        return;
    }
    const QString name = key.trimmed();
    // A new key goes after the section's last non-blank line, under its trimmed name.
    appendLine(s, Line{name + QLatin1Char('=') + value, name, value}, folded);
}

void PrivateProfile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void PrivateProfile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace kavdex
