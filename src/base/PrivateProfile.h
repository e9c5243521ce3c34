#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kavdex {

// A Windows private-profile ("INI") file as existing settings, configuration and
// phone-list files rely on it:
// - section and key names compare case-insensitively; the first occurrence of a
//   duplicated section or key is the one that is read and updated;
// - an existing key is updated where it stands, a new key goes after the last
//   non-empty line of its section, a new section at the end of the file;
// - everything not written stays as it was (comments, unknown keys, blank lines);
// - lines are "key=value"; the file is Windows-1250 with CR LF line ends.
class PrivateProfile {
public:
    struct LoadResult;

    [[nodiscard]] static PrivateProfile fromBytes(QByteArrayView bytes);
    // A missing file gives an empty profile and no error.
    [[nodiscard]] static LoadResult load(const QString &path);

    [[nodiscard]] QByteArray toBytes() const;
    // Replaces the file atomically: on failure the old file stays whole.
    [[nodiscard]] bool save(const QString &path, QString *error = nullptr) const;

    [[nodiscard]] bool hasSection(const QString &section) const;
    [[nodiscard]] bool hasKey(const QString &section, const QString &key) const;
    [[nodiscard]] QStringList sections() const;
    [[nodiscard]] QStringList keys(const QString &section) const;

    // The value trimmed of blanks and of one pair of enclosing quotes; nullopt when absent.
    [[nodiscard]] std::optional<QString> value(const QString &section, const QString &key) const;
    [[nodiscard]] QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // A missing key or a value that is not a whole decimal (or "$"/"0x" hex) number gives the default.
    [[nodiscard]] int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // Read as an integer: non-zero is true.
    [[nodiscard]] bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    // Written as "1" or "0".
    void writeBool(const QString &section, const QString &key, bool value);

private:
    struct Line {
        QString text;   // the whole line as it stands in the file
        QString key;    // empty when the line holds no key
        QString value;  // raw text after '='
    };
    struct Section {
        QString name;  // empty for the lines before the first section
        bool hasHeader = false;
        std::vector<Line> lines;
        // The blank lines that end the section, kept apart so that a new key
        // goes before them by an append and no line index ever shifts.
        std::vector<Line> blankTail;
        QHash<QString, int> keyIndex;  // folded key -> first line of `lines` holding it
    };

    [[nodiscard]] const Section *findSection(const QString &name) const;
    [[nodiscard]] const Line *findLine(const QString &section, const QString &key) const;
    Section &sectionForWrite(const QString &name);
    static void addLine(Section &section, Line line);
    static void appendLine(Section &section, Line line, const QString &foldedKey);
    static QString fold(const QString &name);

    std::vector<Section> sections_;
    QHash<QString, int> sectionIndex_;  // folded name -> first section of that name
};

struct PrivateProfile::LoadResult {
    PrivateProfile profile;
    bool existed = false;
    QString error;  // non-empty when an existing file could not be read
};

}  // namespace kavdex
