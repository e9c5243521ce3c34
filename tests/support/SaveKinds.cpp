/*
 * Provides a named set of save kinds. Each kind writes one kind of file the program saves into a
 * directory, with a generation number built into the contents, and can read that generation back
 * from a file. A test can then tell which save a file on disk came from. kinds() holds the table
 * of names and factories; saveKindNames() lists the names in table order, and makeSaveKind()
 * builds a fresh kind by name. Every save() returns an empty string on success and an error text
 * otherwise, and generationOf() returns nullopt when the file cannot be read as that kind.
 */
#include "support/SaveKinds.h"

#include "app/ServiceDumps.h"
#include "base/AtomicSave.h"
#include "base/Cp1250.h"
#include "base/PrivateProfile.h"
#include "base/SettingsFile.h"
#include "config/BinaryConfigFile.h"
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/TextConfigFile.h"
#include "monitor/HistoryFile.h"
#include "monitor/HistoryModel.h"
#include "phones/PhoneCsv.h"
#include "phones/PhoneListFile.h"
#include "phones/PhoneTable.h"
#include "sim/SampleEvents.h"
#include "tools/LineCapture.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <functional>
#include <utility>

namespace kavdex::savetest {

namespace {

// A fixed save time keeps the file names and headings that include it the same from one save to
// the next.
const QDateTime kSavedAt(QDate(2026, 12, 13), QTime(3, 0, 0));

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives empty bytes, which every caller below turns into nullopt.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `size` bytes that start with the generation (big-endian) and differ everywhere between
// generations, so that a mix of two never passes for one.
QByteArray generationBytes(int generation, qsizetype size)
{
    QByteArray bytes(size, '\0');
    // qToBigEndian puts the generation in the first four bytes. Every later byte i is (i * 31 +
    // generation * 7) & 0xFF; for example, generation 2 puts (124 + 14) & 0xFF = 138 at byte 4.
    qToBigEndian(static_cast<quint32>(generation), bytes.data());
    for (qsizetype i = 4; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + generation * 7) & 0xFF);
    return bytes;
}

std::optional<int> generationIn(QByteArrayView bytes)
{
    // Fewer than four bytes carry no generation.
    if (bytes.size() < 4)
        return std::nullopt;
    // Values above INT_MAX come back negative through the cast.
    return static_cast<int>(qFromBigEndian<quint32>(bytes.data()));
}

// The number after `prefix` up to the end of the text or the next non-digit.
std::optional<int> numberAfter(const QString &text, const QString &prefix)
{
    // Only the first occurrence of the prefix counts.
    const qsizetype at = text.indexOf(prefix);
    if (at < 0)
        return std::nullopt;
    qsizetype end = at + prefix.size();
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    bool ok = false;
    // With no digits after the prefix the slice is empty and toInt fails, and so does a run of
    // digits too long for an int; both give nullopt. For example, "x pokolenie 12," gives 12.
    const int number = QStringView(text).sliced(at + prefix.size(), end - at - prefix.size()).toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

const QString kGenerationMark = QStringLiteral("pokolenie ");

class TextConfigKind : public SaveKind {
public:
    // The model is set up once for the Varno family with its defaults, and each save changes only
    // the object name field.
    TextConfigKind()
    {
        applyFamily(model_, EditorFamily::Varno);
        QByteArray phoneBase;
        loadDefaults(model_, phoneBase);
    }
    QString fileName() const override { return QStringLiteral("config.orv"); }
    QString save(const QString &directory, int generation) override
    {
        // The generation becomes the object name, for example kGenerationMark followed by 3 for
        // generation 3.
        model_.setText(model_.id(QStringLiteral("fOBJECT_NAME")), kGenerationMark + QString::number(generation));
        const TextConfigResult written =
            TextConfigFile::write(model_, QDir(directory).filePath(fileName()), kSavedAt, QStringLiteral("Kavdex"));
        // On failure, the text of the first notice is returned as the error.
        return written.ok ? QString() : written.notices.value(0).text;
    }
    std::optional<int> generationOf(const QString &path) const override
    {
        // A separate model, so reading never sees what save() last wrote into model_.
        EditorModel reader;
        applyFamily(reader, EditorFamily::Varno);
        if (!TextConfigFile::read(reader, path).ok)
            return std::nullopt;
        return numberAfter(reader.text(reader.id(QStringLiteral("fOBJECT_NAME"))), kGenerationMark);
    }

private:
    EditorModel model_;
};

class BinaryConfigKind : public SaveKind {
public:
    QString fileName() const override { return QStringLiteral("config.bCFG"); }
    QString save(const QString &directory, int generation) override
    {
        const BinaryConfigWriteResult written = BinaryConfigFile::write(
            QDir(directory).filePath(fileName()), generationBytes(generation, binary_config::kImageSize));
        return written.ok ? QString() : written.notices.value(0).text;
    }
    std::optional<int> generationOf(const QString &path) const override
    {
        const BinaryConfigReadResult read = BinaryConfigFile::read(path);
        // The generation is read from the first four bytes of the loaded image.
        return read.loaded() ? generationIn(read.imageBytes) : std::nullopt;
    }
};

// Every one of the 4000 rows filled, so that the file is as large as a full base makes it.
PhoneTable phoneTable(int generation)
{
    PhoneTable table;
    for (int row = 0; row < PhoneTable::rowCount(); ++row) {
        // Each number is the row index padded to six digits, so every row's number is different.
        table.setNumber(row, QStringLiteral("48600%1").arg(row, 6, 10, QLatin1Char('0')));
        // Every description ends in the generation mark and number.
        table.setDescription(row, QStringLiteral("Użytkownik %1, %2%3").arg(row).arg(kGenerationMark).arg(generation));
    }
    table.setWelcomeText(QStringLiteral("Witamy, ") + kGenerationMark + QString::number(generation));
    table.setGoodbyeText(QStringLiteral("Do widzenia"));
    return table;
}

class PhoneListKind : public SaveKind {
public:
    QString fileName() const override { return QStringLiteral("phones.PHBINI"); }
    QString save(const QString &directory, int generation) override
    {
        QString error;
        return savePhoneList(QDir(directory).filePath(fileName()), phoneTable(generation), &error) ? QString() : error;
    }
    std::optional<int> generationOf(const QString &path) const override
    {
        PhoneTable table;
        QString error;
        if (!loadPhoneList(path, table, &error))
            return std::nullopt;
        // Only the description of the last row is read back.
        return numberAfter(table.row(PhoneTable::rowCount() - 1).description, kGenerationMark);
    }
};

class PhoneCsvKind : public SaveKind {
public:
    QString fileName() const override { return QStringLiteral("phones.csv"); }
    QString save(const QString &directory, int generation) override
    {
        // saveFileAtomically reports success as an empty error, which is passed on as is.
        return saveFileAtomically(QDir(directory).filePath(fileName()), phoneCsvBytes(phoneTable(generation))).error;
    }
    std::optional<int> generationOf(const QString &path) const override
    {
        const QList<PhoneCsvRecord> records = readPhoneCsv(fileBytes(path));
        // A file with any row count other than the full table's gives no generation.
        if (records.size() != PhoneTable::rowCount())
            return std::nullopt;
        return numberAfter(records.constLast().description, kGenerationMark);
    }
};

class HistoryKind : public SaveKind {
public:
    QString fileName() const override { return QStringLiteral("history.txt"); }
    QString save(const QString &directory, int generation) override
    {
        // The sample event ring is shown with the generation number as the last field, while the
        // other fields stay the same between saves.
        model_.showRead({sampleStandardEventRing().bytes, 17, 5, 12, 3, QString::number(generation)});
        QString error;
        const QByteArray bytes = historyFileBytes(historyFileLines(model_, kSavedAt));
        return writeHistoryFile(QDir(directory).filePath(fileName()), bytes, &error) ? QString() : error;
    }
    // The history file has no reader in the program: the serial number line of its heading
    // carries the generation.
    std::optional<int> generationOf(const QString &path) const override
    {
        // The bytes are decoded from CP1250 before the heading text is searched.
        return numberAfter(fromCp1250(fileBytes(path)), QStringLiteral("Numer seryjny : "));
    }

private:
    HistoryModel model_;
};

constexpr qsizetype kCapturedBytes = 48 * 1024;

class LineCaptureKind : public SaveKind {
public:
    // The name comes from lineCaptureFileName at the fixed save time, with only its last path part
    // kept.
    QString fileName() const override { return QFileInfo(lineCaptureFileName(QString(), kSavedAt)).fileName(); }
    QString save(const QString &directory, int generation) override
    {
        const LineCaptureSaved saved =
            saveLineCapture(directory, kSavedAt, generationBytes(generation, kCapturedBytes));
        return saved.ok ? QString() : saved.message;
    }
    // The samples after the header turned back into the captured bytes, eight to a byte.
    std::optional<int> generationOf(const QString &path) const override
    {
        const QByteArray wav = fileBytes(path);
        // The file must begin with RIFF and hold at least four bytes' worth of samples after the
        // header.
        if (!wav.startsWith("RIFF") || wav.size() < kLineWavHeaderSize + 4 * kLineSamplesPerByte)
            return std::nullopt;
        QByteArray captured;
        // Only the first four captured bytes are rebuilt, most significant bit first, and a sample
        // equal to kLineHighSample is a 1 bit.
        for (qsizetype at = kLineWavHeaderSize;
             at + kLineSamplesPerByte <= kLineWavHeaderSize + 4 * kLineSamplesPerByte; at += kLineSamplesPerByte) {
            int byte = 0;
            for (int bit = 0; bit < kLineSamplesPerByte; ++bit)
                byte = byte << 1 | (wav.at(at + bit) == kLineHighSample ? 1 : 0);
            captured.append(static_cast<char>(byte));
        }
        return generationIn(captured);
    }
};

constexpr int kDumpedBytes = 64 * 1024;

class MemoryDumpKind : public SaveKind {
public:
    QString fileName() const override { return QLatin1String(kDumpFileName); }
    QString save(const QString &directory, int generation) override
    {
        const QStringList memo =
            writeMemoryDump(directory, memoryDumpLines(generationBytes(generation, kDumpedBytes), kDumpedBytes));
        // A memo whose first line is "Dump error..." counts as failure, and any other memo counts
        // as success.
        return memo.value(0) == QLatin1String("Dump error...") ? memo.value(0) : QString();
    }
    // The first line: "000000:" and the first bytes in hex.
    std::optional<int> generationOf(const QString &path) const override
    {
        const QByteArray bytes = fileBytes(path);
        if (!bytes.startsWith("000000:"))
            return std::nullopt;
        // Twelve characters after the seven-character prefix are taken and their spaces removed
        // before hex decoding; the first four decoded bytes are the generation.
        const QByteArray hex = bytes.mid(7, 12).replace(' ', QByteArray());
        return generationIn(QByteArray::fromHex(hex));
    }
};

class SettingsKind : public SaveKind {
public:
    QString fileName() const override { return QLatin1String(SettingsFile::kFileName); }
    // A settings file that users have added notes to: the save keeps every other line, so the
    // file is as large as they made it.
    QString prepare(const QString &directory) override
    {
        // The 4000 notes are written first and generation 0 is saved over them, so the file
        // already holds a stored port before any test save.
        PrivateProfile notes;
        for (int n = 0; n < 4000; ++n)
            notes.writeString(QStringLiteral("NOTES"), QStringLiteral("note_%1").arg(n),
                              QStringLiteral("Notatka serwisowa numer %1 o stanie modułu").arg(n));
        QString error;
        // A failure to write the notes is returned without attempting the save.
        if (!notes.save(QDir(directory).filePath(fileName()), &error))
            return error;
        return save(directory, 0);
    }
    QString save(const QString &directory, int generation) override
    {
        const bool saved =
            SettingsFile(directory, QString()).save(QStringLiteral("COM%1").arg(generation), generation % 2);
        return saved ? QString() : QStringLiteral("settings not saved");
    }
    std::optional<int> generationOf(const QString &path) const override
    {
        // The settings are read from the directory the file sits in; no stored port name means no
        // generation.
        const std::optional<QString> port = SettingsFile(QFileInfo(path).path(), QString()).storedPortName();
        return port ? numberAfter(*port, QStringLiteral("COM")) : std::nullopt;
    }
};

struct KindEntry {
    const char *name;
    // Each call builds a new kind, so each user gets its own model state.
    std::function<std::unique_ptr<SaveKind>()> make;
};

template <typename Kind>
KindEntry entry(const char *name)
{
    return {name, [] { return std::make_unique<Kind>(); }};
}

const std::vector<KindEntry> &kinds()
{
    // Names are matched exactly, and this order is the order saveKindNames() lists them in.
    static const std::vector<KindEntry> table{
        entry<TextConfigKind>("orv"),  entry<BinaryConfigKind>("bcfg"), entry<PhoneListKind>("phbini"),
        entry<PhoneCsvKind>("csv"),    entry<HistoryKind>("history"),   entry<LineCaptureKind>("wav"),
        entry<MemoryDumpKind>("dump"), entry<SettingsKind>("settings"),
    };
    return table;
}

}  // namespace

QStringList saveKindNames()
{
    QStringList names;
    for (const KindEntry &kind : kinds())
        names.append(QLatin1String(kind.name));
    return names;
}

// Returns null for a name that is not in the table; otherwise the caller owns the new kind.
std::unique_ptr<SaveKind> makeSaveKind(const QString &name)
{
    for (const KindEntry &kind : kinds()) {
        if (name == QLatin1String(kind.name))
            return kind.make();
    }
    return nullptr;
}

}  // namespace kavdex::savetest
