// kavdex_fuzz_seeds <corpus dir>: writes the seed inputs of every fuzz target with the
// program's own writers and the virtual module's samples, so that each seed is an input the
// program really meets. The corpus also holds copies of the test fixtures (sample .orv files,
// monitor captures) and the regression inputs of past findings; neither is written here.

#include "base/PrivateProfile.h"
#include "config/BinaryConfigFile.h"
#include "config/ConfigImage.h"
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/ShowImage.h"
#include "config/TextConfigFile.h"
#include "link/FirmwareImage.h"
#include "link/Ptl1Frame.h"
#include "monitor/EventBufferLayout.h"
#include "phones/PhoneBaseLayout.h"
#include "phones/PhoneCsv.h"
#include "phones/PhoneListFile.h"
#include "phones/PhoneTable.h"
#include "sim/LoaderSettings.h"
#include "sim/ModuleLoader.h"
#include "sim/SampleConfiguration.h"
#include "sim/SampleEvents.h"
#include "sim/SamplePhones.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace kavdex {
namespace {

// The corpus directory, set by main before any group runs. Every seed goes into a subdirectory
// named after its fuzz target.
QDir root;

// Creates the target's subdirectory first. QSaveFile writes into a temporary file and replaces the
// target only on commit, so a failed or short write leaves no partial seed, only a message on
// stderr and a false result.
bool writeSeed(const QString &decoder, const QString &name, const QByteArray &bytes)
{
    if (!root.mkpath(decoder))
        return false;
    QSaveFile file(root.filePath(decoder + QLatin1Char('/') + name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s/%s\n", qPrintable(decoder), qPrintable(name));
        return false;
    }
    return true;
}

// Most significant byte first, e.g. 0x01020304 gives the bytes 01 02 03 04. This matches the
// history_model target, which builds its write index from two words read high byte first.
QByteArray bigEndian32(int value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(static_cast<quint32>(value) >> (24 - 8 * i));
    return bytes;
}

struct FamilyName {
    EditorFamily family;
    const char *name;
};
// Each family is paired with the name used in its seed file names.
constexpr FamilyName kFamilies[] = {
    {EditorFamily::Varno, "varno"},
    {EditorFamily::Fendrik, "fendrik"},
    {EditorFamily::Darso, "darso"},
    {EditorFamily::Telmo, "telmo"},
};

bool linkSeeds()
{
    bool ok = true;
    // Requests and answers in both data formats, with bytes that need escaping.
    const QByteArray data("\x1B<>\x00\xFF"
                          "ABC",
                          8);
    // A read request, a write request in the hex format whose data includes bytes that need
    // escaping, and a modem command sent without waiting for an answer. Each is wrapped by
    // Ptl1Frame::encode before it is stored.
    const QByteArray frames[] = {
        Ptl1Frame::request(kPtl1EscapedBinary, kPtl1TypeRequest, 7, kPtl1ReadPage, kPtl1MemoryParameter, 12, 64),
        Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 8, kPtl1WritePage, kPtl1MemoryParameter, 3, 8, data),
        Ptl1Frame::request(kPtl1EscapedBinary, kPtl1TypeNoAnswer, 9, kPtl1ModemCommand, kPtl1ModemCommandParameter, 0,
                           9, "AT+CSQ\r"),
    };
    // The counter is pre-incremented, so the frames are named frame-1 to frame-3.
    int n = 0;
    for (const QByteArray &frame : frames)
        ok &= writeSeed(QStringLiteral("ptl1_decode"), QStringLiteral("frame-%1").arg(++n), Ptl1Frame::encode(frame));

    // What the loader sends after "R", in each dialect; the framed one as the session decodes it.
    const std::pair<LoaderDialect, const char *> dialects[] = {
        {LoaderDialect::Framed, "framed"},
        {LoaderDialect::SemicolonList, "semicolon-list"},
        {LoaderDialect::SlashList, "slash-list"},
    };
    for (const auto &[dialect, name] : dialects) {
        ModuleIdentity identity;
        identity.dialect = dialect;
        QByteArray text = ModuleLoader::identificationText(identity);
        // The framed text is stored raw as a ptl1_decode seed and then decoded from its first
        // frame start. If no start is found, qMax turns -1 into 0 and decoding starts at the
        // front. The decoded bytes become the identification seed.
        if (dialect == LoaderDialect::Framed) {
            ok &= writeSeed(QStringLiteral("ptl1_decode"), QStringLiteral("identification"), text);
            const qsizetype start = text.indexOf(kFrameStart);
            Ptl1Decoder decoder;
            text = decoder.decode(text.sliced(qMax<qsizetype>(start, 0)));
        }
        ok &= writeSeed(QStringLiteral("identification"), QString::fromLatin1(name), text);
    }

    // A plain image of the exact plain size, filled with a pattern that varies with position. The
    // scrambled seed uses only its first 2048 bytes, and the last seed is a file name stored as
    // bytes, since the firmware target also reads its name from the input bytes.
    QByteArray image(kFirmwarePlainSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 7 + i / 256);
    ok &= writeSeed(QStringLiteral("firmware_file"), QStringLiteral("plain"), image);
    ok &= writeSeed(QStringLiteral("firmware_file"), QStringLiteral("scrambled"), scrambleFirmware(image.first(2048)));
    ok &= writeSeed(QStringLiteral("firmware_file"), QStringLiteral("04.01.22_P120.kvx"),
                    QByteArray("04.01.22_P120.kvx"));

    // Each answer begins with the command line and its line feed, as the modem_answer target
    // splits off the first line as the command.
    const char *const answers[] = {
        "AT+CPIN?\r\n+CPIN: READY\r\n\r\nOK\r\n",
        "AT+CPIN?\r\n+CPIN: SIM PIN2\r\n\r\nOK\r\n",
        "AT+CMGS=\"+48600100200\"\r\n> ",
        "AT+CMGS=\"+48600100200\"\r\n+CMGS: 12\r\n\r\nOK\r\n",
        "AT+CSQ\r\nERROR\r\n",
    };
    n = 0;
    for (const char *answer : answers)
        ok &= writeSeed(QStringLiteral("modem_answer"), QStringLiteral("answer-%1").arg(++n), answer);
    return ok;
}

bool configSeeds()
{
    bool ok = true;
    // A fixed save time keeps the written .orv seeds identical from run to run.
    const QDateTime savedAt(QDate(2024, 3, 5), QTime(14, 5, 9));
    for (const auto &[family, name] : kFamilies) {
        const QByteArray config = sampleConfiguration(family);
        EditorModel model;
        // The editor's log is silenced, then the family and the defaults are applied as for a new
        // configuration before the sample image is shown in it.
        model.setLog([](const QString &, LogStamp) {});
        QByteArray phoneBase;
        applyFamily(model, family);
        loadDefaults(model, phoneBase);
        ConfigImage image;
        image.setBytes(0, config);
        showImage(model, image);
        PrivateProfile profile;
        TextConfigFile::writeTo(model, profile, savedAt, QStringLiteral("Kavdex"));
        // The orv_reader seed is the writer's own output for a sample configuration.
        ok &= writeSeed(QStringLiteral("orv_reader"), QStringLiteral("sample-%1.orv").arg(QLatin1String(name)),
                        profile.toBytes());
        ok &= writeSeed(QStringLiteral("show_image"), QStringLiteral("sample-%1").arg(QLatin1String(name)),
                        QByteArray(1, static_cast<char>(static_cast<int>(family) - 1)) + config);
    }
    const QByteArray varno = sampleConfiguration(EditorFamily::Varno);
    ok &= writeSeed(QStringLiteral("bcfg_reader"), QStringLiteral("config.bCFG"), BinaryConfigFile::encode(varno));
    // The second binary seed adds the standard event ring, making a combined file with history.
    ok &= writeSeed(QStringLiteral("bcfg_reader"), QStringLiteral("combined.bCFG"),
                    BinaryConfigFile::encode(varno, sampleStandardEventRing().bytes));
    return ok;
}

bool monitorSeeds()
{
    bool ok = true;
    const SampleEventRing ring = sampleStandardEventRing();
    ok &= writeSeed(QStringLiteral("event_texts"), QStringLiteral("standard-ring"), ring.bytes);
    // The history_model input is a layout byte (0 here, even, so standard), a four-byte write
    // index, and then the buffer.
    ok &= writeSeed(QStringLiteral("history_model"), QStringLiteral("standard-ring"),
                    QByteArray(1, '\0') + bigEndian32(ring.writeIndex) + ring.bytes);
    const QByteArray qeb = sampleQebEventMemory();
    // The used front of the QEB memory: the header block and the first records.
    ok &= writeSeed(QStringLiteral("history_model"), QStringLiteral("qeb-front"),
                    QByteArray(1, '\1') + bigEndian32(0) + qeb.first(64 * kEventRecord16Size));
    for (int block = 1; block <= 4; ++block) {
        // Blocks 1 to 4 follow the header block. Each is stored as upper-case hex text, the form
        // the event_record target decodes.
        const QByteArray hex = qeb.sliced(block * kEventRecord16Size, kEventRecord16Size).toHex().toUpper();
        ok &= writeSeed(QStringLiteral("event_record"), QStringLiteral("qeb-block-%1").arg(block), hex);
    }
    return ok;
}

bool phoneSeeds()
{
    PhoneTable table;
    table.fillFromImage(samplePhoneBase(kPhoneBaseSize));
    // The first 20 rows get descriptions holding a non-ASCII letter, a semicolon and double
    // quotes.
    for (int row = 0; row < 20; ++row)
        table.setDescription(row, QStringLiteral("Ząbek %1; \"dom\"").arg(row));
    bool ok = root.mkpath(QStringLiteral("phone_list"));
    const QString listPath = root.filePath(QStringLiteral("phone_list/sample.PHBINI"));
    QString error;
    if (!savePhoneList(listPath, table, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        ok = false;
    }
    // All 4000 rows make every input 100 kB; the first rows and both texts show the shape,
    // and the rows left out read as empty.
    QFile list(listPath);
    if (ok && list.open(QIODevice::ReadOnly)) {
        QByteArray front;
        for (const QByteArray &line : list.readAll().split('\n')) {
            const qsizetype underscore = line.indexOf('_');
            const qsizetype equals = line.indexOf('=');
            const bool rowKey = line.startsWith("NUMBER_") || line.startsWith("NAME_");
            // The text between the first underscore and '=' is the row number: "NAME_7=..." is
            // kept and "NUMBER_31=..." is dropped. Any line that is not a row key is always kept.
            if (!rowKey || line.mid(underscore + 1, equals - underscore - 1).toInt() <= 30)
                front += line + '\n';
        }
        list.close();
        // The trimmed text replaces the full list at the same path, and chopped(1) removes the
        // line feed added after the last line.
        ok = writeSeed(QStringLiteral("phone_list"), QStringLiteral("sample.PHBINI"), front.chopped(1));
    }
    ok &= writeSeed(QStringLiteral("phone_csv"), QStringLiteral("sample.csv"), phoneCsvBytes(table));
    // Pasted text begins with the byte 1, followed by numbers in several spellings, one that is
    // not a number, and a blank line.
    ok &= writeSeed(QStringLiteral("phone_import"), QStringLiteral("pasted"),
                    QByteArray("\1") + "+48 600-100-200\n48600100201 Jan\n0048 600 100 202;x\nABCDEFGH1\n\n");
    return ok;
}

}  // namespace
}  // namespace kavdex

// Turns logging off and takes the corpus directory as its single argument. It returns 2 on a usage
// error, 1 if any seed failed, and 0 otherwise.
int main(int argc, char **argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kavdex_fuzz_seeds <corpus dir>\n");
        return 2;
    }
    kavdex::root = QDir(QString::fromLocal8Bit(argv[1]));
    // Every group is written even when an earlier one failed.
    bool ok = kavdex::linkSeeds();
    // Each group's call stands before "&& ok", so an earlier failure never short-circuits it.
    ok = kavdex::configSeeds() && ok;
    ok = kavdex::monitorSeeds() && ok;
    ok = kavdex::phoneSeeds() && ok;
    return ok ? 0 : 1;
}
