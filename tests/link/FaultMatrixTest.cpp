// Every operation on a module, in both protocols, against every fault of the line and the port:
// each ends within its limit with its message, saves no file when it fails, and the next session of
// the same program succeeds.

#include "ForwardingPort.h"
#include "SessionFixture.h"

#include "base/ModuleMemoryMap.h"
#include "link/FirmwareImage.h"
#include "link/LinkActionTable.h"
#include "link/OpenFailure.h"
#include "link/TransferJob.h"
#include "sim/ModuleMemories.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <array>

namespace kavdex {
namespace {

enum class Fault {
    DroppedByte,
    BadChecksumOnce,
    BadChecksumAlways,
    Stall,
    LateReply,
    DuplicatedReply,
    GarbageBeforeFrame,
    HangUpMidRead,
    HangUpMidWrite,
    PermissionDenied,
    PortBusy,
    UserCancel,
};
constexpr int kFaultCount = 12;

constexpr std::array<const char *, kFaultCount> kFaultNames{
    "DroppedByte",   "BadChecksumOnce", "BadChecksumAlways", "Stall",    "LateReply",  "DuplicatedReply", "Garbage",
    "HangUpMidRead", "HangUpMidWrite",  "PermissionDenied",  "PortBusy", "UserCancel",
};

enum class Protocol { Framed, ByteStream };

// How a cell ends.
enum class Ending {
    Recovers,      // the session gets over the fault and succeeds with the right data
    ErrorLine,     // fails with this error line ("#BŁĄD# message   [ parse:...")
    ErrorPrefix,   // fails with an error line that starts so (the rest names the data)
    PlainLine,     // fails with this line of a report
    Unexpected,    // ends with "!!! NIEOCZEKIWANY BŁĄD !!!" and this reason
    NotApplicable  // the reason is the message
};

struct Cell {
    Ending ending = Ending::NotApplicable;
    const char *message = "";
    // How long after the fault struck the session may run, in ticks.
    int limitTicks = 0;
    // The limit is that of the wait that notices the fault, which must run to its end.
    bool fullWait = false;
};

constexpr Cell recovers()
{
    return {Ending::Recovers, "", 0, false};
}
constexpr Cell fails(const char *message, int waitTicks = 0)
{
    return {Ending::ErrorLine, message, waitTicks, waitTicks > 0};
}
constexpr Cell failsWith(const char *prefix, int waitTicks = 0)
{
    return {Ending::ErrorPrefix, prefix, waitTicks, waitTicks > 0};
}
// A report after all attempts of the session, each short on the virtual module.
constexpr Cell reportsAfterAttempts(const char *line, int ticks)
{
    return {Ending::PlainLine, line, ticks, false};
}
// The last line of a dialogue whose tries, each waiting its limit, all went unanswered.
constexpr Cell endsAfterTries(const char *line, int waitTicks)
{
    return {Ending::PlainLine, line, waitTicks, true};
}
constexpr Cell notApplicable(const char *reason)
{
    return {Ending::NotApplicable, reason, 0, false};
}

// The port's own faults.
constexpr Cell kLineLost{Ending::Unexpected, "Połączenie z portem sim zostało zerwane", 0, false};
constexpr Cell kWriteFails{Ending::Unexpected, "Błąd zapisu do portu sim", 0, false};
constexpr Cell kOpenRefused = fails("Nie można otworzyć portu: sim");
// Ends within a tick of the stop.
constexpr Cell kStopped = fails("Przerwano przez użytkownika", 1);

constexpr std::array<Cell, kFaultCount> notApplicableRow(const char *reason)
{
    std::array<Cell, kFaultCount> cells;
    cells.fill(notApplicable(reason));
    return cells;
}

constexpr const char *kNoChecksum = "the byte stream carries no checksum: a changed byte is the wrong echo of "
                                    "MemoryTransferTest";

using Cells = std::array<Cell, kFaultCount>;

struct Row {
    const char *name;
    LinkAction action;
    Protocol protocol;
    int atAnswer;  // the operation's answer the fault strikes, counted from 1 after each reset
    Cells cells;
};
// The columns of the line's faults, DroppedByte to GarbageBeforeFrame.
using LineCells = std::array<Cell, 7>;

// The port's own faults end every operation alike, but for a write that the operation lets go.
constexpr Cells withPortFaults(const LineCells &line, Cell hangUpMidWrite = kWriteFails)
{
    return {line[0], line[1],   line[2],        line[3],      line[4],      line[5],
            line[6], kLineLost, hangUpMidWrite, kOpenRefused, kOpenRefused, kStopped};
}

// clang-format off
// A framed page transfer asks again for a refused page and fails on the eleventh refusal in a row.
constexpr Cells framedPages(const char *eleventhRefusal)
{
    return withPortFaults({recovers(), recovers(), fails(eleventhRefusal), fails("Timeout podczas transmisji !!! ", 100),
                           fails("Timeout podczas transmisji !!! ", 100), recovers(), recovers()});
}

// One byte out, one byte in: the answer waits 8 ticks, then one more byte is sent and it waits 100.
constexpr const char *kOutOfStep =
    "Nieoczekiwany bajt od urządzenia przy bajcie 3 - transmisja rozsynchronizowana, spróbuj jeszcze raz";
constexpr Cells byteStream(Cell droppedAnswer)
{
    return withPortFaults({droppedAnswer, notApplicable(kNoChecksum), notApplicable(kNoChecksum),
                           fails("Timeout podczas transmisji!!!", 108), fails("Timeout podczas transmisji!!!", 108),
                           fails(kOutOfStep), fails(kOutOfStep)});
}
constexpr Cells kByteStreamRead = byteStream(fails("Brak bajtu 2 - odczyt niepełny, spróbuj jeszcze raz", 8));
constexpr Cells kByteStreamWrite = byteStream(failsWith("Błąd transmisji [2] - spróbuj jeszcze raz... [Rcvd:", 8));

// The counters are one byte-stream exchange whatever the module's protocol: the acknowledgement,
// 20 bytes and the closing acknowledgement come as the first answer.
constexpr Cells kCounterRead = withPortFaults({
    fails("Błąd odczytu liczników.", 100), notApplicable(kNoChecksum), notApplicable(kNoChecksum),
    fails("Błąd odczytu liczników!!!", 100), fails("Błąd odczytu liczników!!!", 100), recovers(), recovers()});
constexpr Cells kCounterWrite = withPortFaults({
    fails("Błąd zapisu liczników", 100), notApplicable(kNoChecksum), notApplicable(kNoChecksum),
    fails("Błąd zapisu liczników", 100), fails("Błąd zapisu liczników", 100), recovers(), recovers()});

// One row per operation and protocol.
const std::array kMatrix{
    Row{"ReadConfigurationFramed", LinkAction::ReadConfiguration, Protocol::Framed, 3,
        framedPages("Strona 1 odrzucona")},
    Row{"ReadConfigurationByteStream", LinkAction::ReadConfiguration, Protocol::ByteStream, 3, kByteStreamRead},
    Row{"WriteConfigurationFramed", LinkAction::WriteConfiguration, Protocol::Framed, 3,
        framedPages("Strona 1 odrzucona")},
    Row{"WriteConfigurationByteStream", LinkAction::WriteConfiguration, Protocol::ByteStream, 3, kByteStreamWrite},
    // A refused block is tried again from the reset; the fault strikes once, so the next attempt succeeds.
    Row{"UploadFirmwareFramed", LinkAction::UploadFirmware, Protocol::Framed, 3, withPortFaults({
        recovers(), recovers(), reportsAfterAttempts("!!! BLAD TRANSMISJI !!! ", 30),
        fails("Timeout podczas transmisji !!! ", 100), fails("Timeout podczas transmisji !!! ", 100), recovers(),
        recovers()})},
    Row{"UploadFirmwareByteStream", LinkAction::UploadFirmware, Protocol::ByteStream, 3, withPortFaults({
        fails("Timeout podczas transmisji !!!", 100), notApplicable(kNoChecksum), notApplicable(kNoChecksum),
        fails("Timeout podczas transmisji !!!", 100), fails("Timeout podczas transmisji !!!", 100),
        fails("Błąd transmisji, spróbuj jeszcze raz."), fails("Błąd transmisji, spróbuj jeszcze raz.")})},
    Row{"ReadEventsFramed", LinkAction::ReadEventBuffer, Protocol::Framed, 3, framedPages("Strona 41 odrzucona")},
    Row{"ReadEventsByteStream", LinkAction::ReadEventBuffer, Protocol::ByteStream, 3, kByteStreamRead},
    Row{"WritePhonesFramed", LinkAction::WritePhoneBase, Protocol::Framed, 3, framedPages("Strona 513 odrzucona")},
    Row{"WritePhonesByteStream", LinkAction::WritePhoneBase, Protocol::ByteStream, 3, kByteStreamWrite},
    Row{"ReadCountersFramed", LinkAction::ReadCounters, Protocol::Framed, 1, kCounterRead},
    Row{"ReadCountersByteStream", LinkAction::ReadCounters, Protocol::ByteStream, 1, kCounterRead},
    Row{"WriteCountersFramed", LinkAction::WriteCounters, Protocol::Framed, 1, kCounterWrite},
    Row{"WriteCountersByteStream", LinkAction::WriteCounters, Protocol::ByteStream, 1, kCounterWrite},
    // The fault strikes the answer to the request that enters modem mode. A command to the modem that
    // cannot be written is let go; the wait for its answer finds the line gone.
    Row{"SendSmsFramed", LinkAction::ModemMode, Protocol::Framed, 1, withPortFaults({
        fails("Błąd wprowadzania nadajnika w tryb modemu."), fails("Błąd wprowadzania nadajnika w tryb modemu."),
        fails("Błąd wprowadzania nadajnika w tryb modemu."), fails("Brak odpowiedzi z nadajnika.", 100),
        fails("Brak odpowiedzi z nadajnika.", 100), recovers(), recovers()}, kLineLost)},
    // The fault strikes the modem's answer to ATE0. A step that uses up its tries ends without a message
    // of its own, after its last repeat line.
    Row{"SendSmsModemAnswer", LinkAction::ModemMode, Protocol::Framed, 2, withPortFaults({
        recovers(), notApplicable("the modem's lines carry no checksum"),
        notApplicable("the modem's lines carry no checksum"), endsAfterTries("ATE0 Repeat.", 100),
        endsAfterTries("ATE0 Repeat.", 100), recovers(), recovers()}, kLineLost)},
    Row{"SendSmsByteStream", LinkAction::ModemMode, Protocol::ByteStream, 1, notApplicableRow(
        "modem mode needs framed firmware: a byte-stream module is refused after its identification "
        "(ModemSessionTest)")},
};
// clang-format on

// Room for every read of the matrix (the framed event pages are the longest).
constexpr qsizetype kConfigImageReadSize = 16384;
// After the wait that noticed the fault, the session ends its attempt (a pause, the reset on exit).
constexpr qint64 kEndOfSessionMs = 200;
// A fault the session gets over costs it at most one more attempt of an upload.
constexpr qint64 kRecoveryMs = 3000;
// The user stops the session this long into the module's silence.
constexpr qint64 kStopAfterMs = 500;

const QString kUnexpectedLine = QStringLiteral("!!! NIEOCZEKIWANY BŁĄD !!!");

struct MatrixCell {
    const Row *row;
    Fault fault;
    [[nodiscard]] const Cell &cell() const { return row->cells[static_cast<size_t>(fault)]; }
};

std::vector<MatrixCell> allCells()
{
    std::vector<MatrixCell> cells;
    for (const Row &row : kMatrix) {
        for (int fault = 0; fault < kFaultCount; ++fault)
            cells.push_back({&row, static_cast<Fault>(fault)});
    }
    return cells;
}

std::string cellName(const MatrixCell &cell)
{
    return std::string(cell.row->name) + "_" + kFaultNames[static_cast<size_t>(cell.fault)];
}

void PrintTo(const MatrixCell &cell, std::ostream *out)
{
    *out << cellName(cell);
}

// The program's side of the port faults: a refused open, and the user's stop once the program has
// heard nothing from the module for a while.
class FaultPort final : public test::ForwardingPort {
public:
    FaultPort(Port &inner, ManualClock &clock) : ForwardingPort(inner), clock_(clock) {}
    bool open(QString *error) override
    {
        if (!denied)
            return inner_.open(error);
        *error = openFailureMessage({OpenFailure::PermissionDenied, name(), QStringLiteral("/dev/ttyUSB0"),
                                     QStringLiteral("dialout"), QStringLiteral("Permission denied")});
        return false;
    }
    bool write(QByteArrayView bytes) override
    {
        lastHeardMs_ = clock_.nowMs();
        return inner_.write(bytes);
    }
    QByteArray read(qsizetype maxBytes) override
    {
        QByteArray bytes = inner_.read(maxBytes);
        if (!bytes.isEmpty())
            lastHeardMs_ = clock_.nowMs();
        return bytes;
    }
    bool waitForReadyRead(int limitMs) override
    {
        if (stop != nullptr && !stoppedAtMs && clock_.nowMs() - lastHeardMs_ >= kStopAfterMs) {
            stop->store(true);
            stoppedAtMs = clock_.nowMs();
        }
        return inner_.waitForReadyRead(limitMs);
    }

    bool denied = false;
    std::atomic<bool> *stop = nullptr;
    std::optional<qint64> stoppedAtMs;

private:
    ManualClock &clock_;
    qint64 lastHeardMs_ = 0;
};

QStringList errorMessages(const QStringList &lines)
{
    static const QRegularExpression pattern(QStringLiteral("^#BŁĄD# (.*)   \\[ parse:"));
    QStringList messages;
    for (const QString &line : lines) {
        if (const auto match = pattern.match(line); match.hasMatch())
            messages << match.captured(1);
    }
    return messages;
}

// Bytes that never repeat their neighbour and are never 0, so that a shifted or missing echo shows.
QByteArray distinctBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(1 + (i * 37) % 251);
    return bytes;
}

// A session of the program against the in-process virtual module on the manual clock, with the
// buffers and files of one operation.
class MatrixSession : public testing::Test {
protected:
    void prepare(LinkAction action, Protocol protocol)
    {
        ASSERT_TRUE(dir.isValid());
        action_ = action;
        if (protocol == Protocol::ByteStream) {
            settings.identity.dialect = LoaderDialect::SemicolonList;
            settings.identity.firmwareProtocol = kLoaderSemicolonList;
            settings.identity.platformCode = 1600;
        }
        // Modem mode wants firmware 10.01 or later.
        settings.identity.firmwareVersion[0] = 10;
        settings.identity.firmwareVersion[1] = 1;
        module_->setLoaderSettings(settings);
        job.image = std::span<char>(image.data(), image.size());
        job.phoneBase = std::span<char>(phones.data(), phones.size());
        job.blockSize = linkActionBlockSize(action, false);
        job.counters = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("65536"), QStringLiteral("7"),
                        QStringLiteral("4294967295")};
        job.sms = {QString(), QStringLiteral("+48600100200"), QStringLiteral("*A1")};
        if (action == LinkAction::WriteConfiguration)
            image.replace(0, kConfigSize, distinctBytes(kConfigSize));
        if (action == LinkAction::WritePhoneBase)
            phones.replace(0, kPhoneBasePagedSize, distinctBytes(kPhoneBasePagedSize));
        if (action == LinkAction::UploadFirmware)
            chooseFirmware(protocol == Protocol::Framed ? "LUPO_v03.05_1200_09.bin" : "LUPO_v03.05_1600_09.bin");
        session.setJob(&job);
    }

    void chooseFirmware(const char *name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(scrambleFirmware(firmware));
        file.close();
        job.firmware = {path, firmwareTargetFromName(path)};
    }

    // Plays the fault on the next session, striking the operation's answer at.
    void arm(Fault fault, int at)
    {
        switch (fault) {
        case Fault::PermissionDenied:
            port.denied = true;
            break;
        case Fault::PortBusy:
            ASSERT_TRUE(otherProgram.open(nullptr));
            break;
        case Fault::UserCancel:
            module_->setLineFaults({LineFault::Stall, at});
            port.stop = &job.stopRequested;
            break;
        default:
            module_->setLineFaults({kLineFaults[static_cast<size_t>(fault)], at});
            break;
        }
    }

    void disarm()
    {
        module_->setLineFaults({});
        port.denied = false;
        port.stop = nullptr;
        otherProgram.close();
        job.restart();
        log.clear();
    }

    // Runs the operation as the program does: a read is saved to a file only after the session succeeded.
    int runOperation()
    {
        startMs = clock.nowMs();
        const int result = session.talkToDevice(action_);
        endMs = clock.nowMs();
        if (result == 1 && savesFile()) {
            QSaveFile file(dir.filePath(QStringLiteral("read.bin")));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(readBytes());
            EXPECT_TRUE(file.commit());
        }
        return result;
    }

    [[nodiscard]] bool savesFile() const
    {
        return action_ == LinkAction::ReadConfiguration || action_ == LinkAction::ReadEventBuffer;
    }

    // The bytes a read brings: the byte stream moves the block size, the framed pages a little more.
    [[nodiscard]] QByteArray readBytes() const { return image.left(job.blockSize); }

    [[nodiscard]] QStringList savedFiles() const { return QDir(dir.path()).entryList({"read*"}, QDir::Files); }

    // What a successful session must have moved.
    void expectDataMoved() const
    {
        const ModuleMemories memories = module_->memories();
        switch (action_) {
        case LinkAction::ReadConfiguration:
            EXPECT_EQ(readBytes(), memories.external.mid(kConfigOffset, job.blockSize));
            break;
        case LinkAction::ReadEventBuffer:
            EXPECT_EQ(readBytes(), memories.external.mid(kEventRingOffset, job.blockSize));
            break;
        case LinkAction::WriteConfiguration:
            EXPECT_EQ(memories.external.mid(kConfigOffset, kConfigSize), image.left(kConfigSize));
            break;
        case LinkAction::WritePhoneBase:
            EXPECT_EQ(memories.external.mid(kPhoneBaseOffset, job.blockSize), phones.left(job.blockSize));
            break;
        case LinkAction::UploadFirmware:
            EXPECT_TRUE(memories.firmwareInstalled);
            EXPECT_EQ(memories.firmware.left(kFirmwarePlainSize), firmware.left(kFirmwarePlainSize));
            break;
        case LinkAction::ReadCounters:
            for (int k = 0; k < kCounterCount; ++k)
                EXPECT_EQ(job.counters[k], QString::number(memories.counters[k]));
            break;
        case LinkAction::WriteCounters:
            for (int k = 0; k < kCounterCount; ++k)
                EXPECT_EQ(QString::number(memories.counters[k]), job.counters[k]);
            break;
        case LinkAction::ModemMode:
            ASSERT_FALSE(module_->sentSms().empty());
            EXPECT_EQ(module_->sentSms().back(), (SentSms{job.sms.number, job.sms.text}));
            break;
        default:
            break;
        }
    }

    static constexpr std::array<LineFault, kFaultCount> kLineFaults{
        LineFault::DroppedByte,
        LineFault::BadChecksumOnce,
        LineFault::BadChecksumAlways,
        LineFault::Stall,
        LineFault::LateReply,
        LineFault::DuplicatedReply,
        LineFault::GarbageBeforeFrame,
        LineFault::HangUpMidRead,
        LineFault::HangUpMidWrite,
        LineFault::None,
        LineFault::None,
        LineFault::None,
    };

    QTemporaryDir dir;
    LoaderSettings settings;
    ManualClock clock;
    std::shared_ptr<VirtualModule> module_ = std::make_shared<VirtualModule>();
    SimPort simPort{module_, clock};
    SimPort otherProgram{module_, clock};
    FaultPort port{simPort, clock};
    RecordingSessionLog log;
    RecordingView view{log};
    ScriptedPasswords passwords;
    SessionMemory memory;
    CommSession session{port, clock, log, view, passwords, memory};
    QByteArray image = QByteArray(kConfigImageReadSize, '\0');
    QByteArray phones = QByteArray(kPhoneBasePagedSize, '\0');
    QByteArray firmware = distinctBytes(kFirmwareImageCapacity);
    TransferJob job;
    LinkAction action_ = LinkAction::AskFirmware;
    qint64 startMs = 0;
    qint64 endMs = 0;
};

class FaultMatrix : public MatrixSession, public testing::WithParamInterface<MatrixCell> {
protected:
    void SetUp() override { prepare(GetParam().row->action, GetParam().row->protocol); }
};

TEST_P(FaultMatrix, EndsInTimeWithItsMessageLeavesNoFileAndTheNextSessionSucceeds)
{
    const Cell &cell = GetParam().cell();
    if (cell.ending == Ending::NotApplicable)
        GTEST_SKIP() << cell.message;

    arm(GetParam().fault, GetParam().row->atAnswer);
    const int result = runOperation();
    const QStringList got = log.lines();
    const QString all = got.join(QLatin1Char('\n'));
    const QString message = QString::fromUtf8(cell.message);
    // From the moment the fault showed: the module's answer, the refused open, the user's stop.
    const qint64 from = port.stoppedAtMs ? *port.stoppedAtMs : module_->lineFaultStruckMs().value_or(startMs);
    const qint64 elapsed = endMs - from;
    const qint64 faultedMs = endMs - startMs;

    if (kLineFaults[static_cast<size_t>(GetParam().fault)] != LineFault::None) {
        EXPECT_TRUE(module_->lineFaultStruckMs().has_value()) << "the fault never struck";
    }
    switch (cell.ending) {
    case Ending::Recovers:
        EXPECT_EQ(result, 1) << all.toStdString();
        EXPECT_EQ(errorMessages(got), QStringList()) << all.toStdString();
        expectDataMoved();
        break;
    case Ending::ErrorLine:
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(errorMessages(got).contains(message)) << all.toStdString();
        break;
    case Ending::ErrorPrefix:
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(
            errorMessages(got).filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(message))).size()
            == 1)
            << all.toStdString();
        break;
    case Ending::PlainLine:
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(got.contains(message)) << all.toStdString();
        break;
    case Ending::Unexpected:
        EXPECT_EQ(result, 0);
        EXPECT_EQ(got.last(2), (QStringList{kUnexpectedLine, message}));
        break;
    case Ending::NotApplicable:
        break;
    }
    if (cell.ending != Ending::Recovers) {
        // Waited the whole limit of the wait that noticed the fault, and not much more.
        if (cell.fullWait) {
            EXPECT_GE(elapsed, cell.limitTicks * kTickMs - kTickMs) << all.toStdString();
        }
        EXPECT_LE(elapsed, cell.limitTicks * kTickMs + kEndOfSessionMs) << all.toStdString();
        EXPECT_EQ(savedFiles(), QStringList());
    }
    if (GetParam().fault == Fault::PermissionDenied) {
        const auto refused = std::find_if(got.cbegin(), got.cend(), [](const QString &line) {
            return line.startsWith(QStringLiteral("#BŁĄD# Nie można otworzyć portu: sim"));
        });
        ASSERT_NE(refused, got.cend());
        const qsizetype at = refused - got.cbegin();
        EXPECT_TRUE(got.value(at + 1).contains(QStringLiteral("dialout"))) << all.toStdString();
    }

    // The same program, the same port object: the next session works without a restart.
    disarm();
    const bool savedBefore = !savedFiles().isEmpty();
    ASSERT_EQ(runOperation(), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    expectDataMoved();
    if (savesFile()) {
        EXPECT_EQ(savedFiles(), QStringList{QStringLiteral("read.bin")});
        QFile saved(dir.filePath(QStringLiteral("read.bin")));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), readBytes());
    }
    if (cell.ending == Ending::Recovers) {
        EXPECT_EQ(savedBefore, savesFile());
        EXPECT_LE(faultedMs, endMs - startMs + kRecoveryMs);
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, FaultMatrix, testing::ValuesIn(allCells()),
                         [](const testing::TestParamInfo<MatrixCell> &info) { return cellName(info.param); });

// The user's stop in each wait of a session, framed and byte stream: the module falls silent there.
struct WaitCase {
    const char *name;
    LinkAction action;
    Protocol protocol;
    void (*silence)(LoaderSettings &loader, LineFaults &line);
};

// clang-format off
const WaitCase kWaits[] = {
    {"StartMarkAfterReset", LinkAction::ReadConfiguration, Protocol::Framed,
     [](LoaderSettings &loader, LineFaults &) { loader.faults.noStx = true; }},
    {"LeavingTheLoader", LinkAction::ReadConfiguration, Protocol::Framed,
     [](LoaderSettings &loader, LineFaults &) { loader.faults.noEtx = true; }},
    {"LogInAnswer", LinkAction::ReadConfiguration, Protocol::Framed,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 1}; }},
    {"PageAnswer", LinkAction::ReadConfiguration, Protocol::Framed,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 2}; }},
    // The log-in, 40 pages, then the activation.
    {"ActivationAnswer", LinkAction::WriteConfiguration, Protocol::Framed,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 42}; }},
    {"PasswordReply", LinkAction::ReadConfiguration, Protocol::ByteStream,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 1}; }},
    {"ByteAnswer", LinkAction::ReadEventBuffer, Protocol::ByteStream,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 2}; }},
    {"FirmwareBlockAnswer", LinkAction::UploadFirmware, Protocol::Framed,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 1}; }},
    // 240 blocks, then the closing request.
    {"FirmwareClosingAnswer", LinkAction::UploadFirmware, Protocol::Framed,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 241}; }},
    {"FirmwareEcho", LinkAction::UploadFirmware, Protocol::ByteStream,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 1}; }},
    {"CounterAcknowledgement", LinkAction::ReadCounters, Protocol::Framed,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 1}; }},
    {"CounterWriteAcknowledgement", LinkAction::WriteCounters, Protocol::ByteStream,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 1}; }},
    {"EnteringModemMode", LinkAction::ModemMode, Protocol::Framed,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 1}; }},
    {"ModemAnswer", LinkAction::ModemMode, Protocol::Framed,
     [](LoaderSettings &, LineFaults &line) { line = {LineFault::Stall, 2}; }},
};
// clang-format on

void PrintTo(const WaitCase &wait, std::ostream *out)
{
    *out << wait.name;
}

class CancelInEachWait : public MatrixSession, public testing::WithParamInterface<WaitCase> {
protected:
    void SetUp() override { prepare(GetParam().action, GetParam().protocol); }
};

TEST_P(CancelInEachWait, StopsWithinATickSavesNothingAndTheNextSessionSucceeds)
{
    LoaderSettings silent = settings;
    LineFaults line;
    GetParam().silence(silent, line);
    module_->setLoaderSettings(silent);
    module_->setLineFaults(line);
    port.stop = &job.stopRequested;

    EXPECT_EQ(runOperation(), 0);
    ASSERT_TRUE(port.stoppedAtMs.has_value());
    EXPECT_EQ(errorMessages(log.lines()).value(0), QString::fromUtf8(kStoppedByUserText))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_LE(endMs - *port.stoppedAtMs, kTickMs + kEndOfSessionMs);
    EXPECT_EQ(savedFiles(), QStringList());

    module_->setLoaderSettings(settings);
    disarm();
    ASSERT_EQ(runOperation(), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    expectDataMoved();
}

INSTANTIATE_TEST_SUITE_P(Waits, CancelInEachWait, testing::ValuesIn(kWaits),
                         [](const testing::TestParamInfo<WaitCase> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavdex
