/*
 * Holds the module's memory images together with its counters, password and flags, gives them
 * sample contents, wipes them, and stores them as four files in one directory. load tolerates
 * missing files but refuses files of the wrong size. state.bin packs each counter as four bytes
 * through QDataStream, then four password bytes and three flag bytes, matching kStateSize.
 */
#include "sim/ModuleMemories.h"

#include "base/AtomicSave.h"
#include "sim/SampleConfiguration.h"
#include "sim/SampleEvents.h"
#include "sim/SamplePhones.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace kavdex {
namespace {

constexpr char kExternalFile[] = "external.bin";
constexpr char kInternalFile[] = "internal.bin";
constexpr char kFirmwareFile[] = "firmware.bin";
constexpr char kStateFile[] = "state.bin";
// Counters, password and the three flags.
constexpr int kStateSize = kCounterCount * 4 + 4 + 3;

// A missing file is not an error and leaves *bytes as it was. A file of the wrong size fails with
// a message naming both sizes.
bool readExact(const QDir &dir, const char *name, qsizetype size, QByteArray *bytes, QString *error)
{
    QFile file(dir.filePath(QString::fromLatin1(name)));
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    const QByteArray read = file.readAll();
    if (read.size() != size) {
        *error = QStringLiteral("%1 holds %2 bytes instead of %3").arg(file.fileName()).arg(read.size()).arg(size);
        return false;
    }
    *bytes = read;
    return true;
}

bool writeAll(const QDir &dir, const char *name, const QByteArray &bytes, QString *error)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    // Writes each file through saveFileAtomically and turns its error text into a message naming
    // the path.
    const SaveResult saved = saveFileAtomically(path, bytes);
    if (!saved.ok())
        *error = QStringLiteral("Cannot write %1: %2").arg(path, saved.error);
    return saved.ok();
}

}  // namespace

QByteArray ModuleMemories::initialExternalMemory()
{
    // Built only on the first call, as a function-local static; later calls return the same
    // contents. Parts not covered by a sample stay zero.
    static const QByteArray memory = [] {
        QByteArray bytes(kExternalSize, '\0');
        bytes.replace(kConfigOffset, kConfigSize, sampleConfiguration(EditorFamily::Varno));
        bytes.replace(kEventRingOffset, kEventRingSize, sampleStandardEventRing().bytes);
        bytes.replace(kQebEventOffset, kQebEventSize, sampleQebEventMemory());
        bytes.replace(kPhoneBaseOffset, kPhoneBasePagedSize, samplePhoneBase(kPhoneBasePagedSize));
        return bytes;
    }();
    return memory;
}

void ModuleMemories::useSampleConfiguration(EditorFamily family)
{
    // Replaces only the configuration region with the family's sample and marks the module as
    // configured.
    external.replace(kConfigOffset, kConfigSize, sampleConfiguration(family));
    configured = true;
}

void ModuleMemories::clearPasswordAndData()
{
    passwordSet = false;
    // The password goes back to "9152"; counters, internal memory and firmware are left as they
    // are.
    password = QByteArrayLiteral("9152");
    configured = false;
    std::fill_n(external.data() + kConfigOffset, kConfigSize, '\0');
    // Erased memory reads as 0xFF: a cleared module's history shows empty slots, not events of 1976.
    std::fill_n(external.data() + kEventRingOffset, kEventRingSize, static_cast<char>(kErasedByte));
    std::fill_n(external.data() + kQebEventOffset, kQebEventSize, static_cast<char>(kErasedByte));
}

bool ModuleMemories::load(const QString &directory, QString *error)
{
    const QDir dir(directory);
    QByteArray state;
    // Stops at the first file that fails; memories read before it keep their new contents.
    if (!readExact(dir, kExternalFile, kExternalMemorySize, &external, error)
        || !readExact(dir, kInternalFile, kInternalMemorySize, &internal, error)
        || !readExact(dir, kFirmwareFile, kFirmwareMemorySize, &firmware, error)
        || !readExact(dir, kStateFile, kStateSize, &state, error))
        return false;
    // Without state.bin, the counters and flags keep their current values.
    if (state.isEmpty())
        return true;
    // QDataStream reads each quint32 big-endian by default, the same order save writes.
    QDataStream in(state);
    for (quint32 &counter : counters)
        in >> counter;
    // The password follows the counters, then the password, configuration and firmware flags, one
    // byte each.
    password = state.mid(kCounterCount * 4, 4);
    passwordSet = state.at(kCounterCount * 4 + 4) != 0;
    configured = state.at(kCounterCount * 4 + 5) != 0;
    firmwareInstalled = state.at(kCounterCount * 4 + 6) != 0;
    return true;
}

bool ModuleMemories::save(const QString &directory, QString *error) const
{
    const QDir dir(directory);
    // mkpath also creates any missing parent directories.
    if (!dir.exists() && !QDir().mkpath(directory)) {
        *error = QStringLiteral("Cannot create %1").arg(directory);
        return false;
    }
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    for (const quint32 counter : counters)
        out << counter;
    // Cut or NUL-padded to exactly four bytes so that the layout keeps kStateSize and load's
    // offsets hold.
    state.append(password.left(4).leftJustified(4, '\0'));
    state.append(static_cast<char>(passwordSet));
    state.append(static_cast<char>(configured));
    state.append(static_cast<char>(firmwareInstalled));
    // Stops at the first failed write; files written before it stay on disk.
    return writeAll(dir, kExternalFile, external, error) && writeAll(dir, kInternalFile, internal, error)
           && writeAll(dir, kFirmwareFile, firmware, error) && writeAll(dir, kStateFile, state, error);
}

}  // namespace kavdex
