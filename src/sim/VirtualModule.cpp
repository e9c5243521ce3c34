/*
 * Simulates the module at the far end of a port. Each byte fed in goes to the loader, to the
 * transfer engine, or, once status reporting runs, to a command-line reader. Every answer is
 * queued in output_ with a due time, and takeOutput releases it only when the caller's clock has
 * reached that time. Public methods lock mutex_, and the private helpers run under that lock.
 * Releasing reset or sending the reset command restarts the loader. An installed and configured
 * firmware left unspoken to starts its StatusScript at a scheduled time, and line faults and a set
 * speed reshape answers on their way out.
 */
#include "sim/VirtualModule.h"

#include "link/ByteStreamProtocol.h"
#include "link/Ptl1Protocol.h"

#include <algorithm>

namespace kavdex {

namespace {

// Ten bits on the wire for each byte sent.
constexpr int kBitsPerByte = 10;
// The reset command follows at least this much silence on the line.
constexpr qint64 kResetPauseMs = 10;

char flag(bool on)
{
    return on ? kFlagYes : kFlagNo;
}

// Changes the answer's checksum: the last letter (letter-hex) or byte (escaped binary) before the
// frame's end mark, never into a mark or an escape; the last byte of any other answer.
void spoilChecksum(QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    // A frame is recognised only by an end mark in the last place of at least three bytes, and
    // then the byte before that mark is changed.
    const bool frame = bytes.size() >= 3 && bytes.back() == kFrameEnd;
    char &target = bytes[bytes.size() - (frame ? 2 : 1)];
    // A letter-hex digit A to P has the lowest bit of its value flipped, which keeps it in range;
    // for example, 'C' (2) becomes 'D' (3).
    if (target >= 'A' && target <= 'P') {
        target = static_cast<char>('A' + ((target - 'A') ^ 1));
        return;
    }
    // For a binary byte, the three low bits are tried in turn, and the first flip that yields no
    // frame mark or escape is used.
    for (const char bit : {'\x01', '\x02', '\x04'}) {
        const char spoilt = static_cast<char>(target ^ bit);
        if (spoilt != kFrameStart && spoilt != kFrameEnd && spoilt != kFrameEscape) {
            target = spoilt;
            return;
        }
    }
}

}  // namespace

VirtualModule::VirtualModule(VirtualModuleSettings settings) : settings_(settings)
{
    // The memories start from the identity held in the loader settings.
    memoriesFromIdentity();
}

void VirtualModule::memoriesFromIdentity()
{
    const ModuleIdentity &identity = loaderSettings_.identity;
    memories_.firmwareInstalled = identity.firmwarePresent == kFlagYes;
    memories_.configured = identity.configurationPresent == kFlagYes;
    memories_.passwordSet = identity.passwordSet == kFlagYes;
    // The password is kept at exactly four bytes, truncated or padded with zero bytes, so "12"
    // becomes "12\0\0".
    memories_.password = identity.password.left(4).leftJustified(4, '\0');
}

void VirtualModule::identityFromMemories()
{
    ModuleIdentity &identity = loaderSettings_.identity;
    identity.firmwarePresent = flag(memories_.firmwareInstalled);
    identity.configurationPresent = flag(memories_.configured);
    identity.passwordSet = flag(memories_.passwordSet);
    identity.password = memories_.password;
}

LineFaults VirtualModule::lineFaults() const
{
    const std::lock_guard lock(mutex_);
    return lineFaults_;
}

void VirtualModule::setLineFaults(const LineFaults &faults)
{
    const std::lock_guard lock(mutex_);
    lineFaults_ = faults;
    // New faults count answers from zero again and clear any fault already in play.
    operationAnswers_ = 0;
    lineFaultPlayed_ = false;
    lineFaultStruckMs_.reset();
    stalled_ = false;
    hangUpOnWrite_ = false;
}

std::optional<qint64> VirtualModule::lineFaultStruckMs() const
{
    const std::lock_guard lock(mutex_);
    return lineFaultStruckMs_;
}

bool VirtualModule::lineHungUp() const
{
    const std::lock_guard lock(mutex_);
    return hungUp_;
}

TransferSwitches VirtualModule::transferSwitches() const
{
    const std::lock_guard lock(mutex_);
    return switches_;
}

void VirtualModule::setTransferSwitches(const TransferSwitches &switches)
{
    const std::lock_guard lock(mutex_);
    switches_ = switches;
}

ModuleMemories VirtualModule::memories() const
{
    const std::lock_guard lock(mutex_);
    return memories_;
}

void VirtualModule::setMemories(const ModuleMemories &memories)
{
    const std::lock_guard lock(mutex_);
    memories_ = memories;
    identityFromMemories();
}

VirtualModuleSettings VirtualModule::settings() const
{
    const std::lock_guard lock(mutex_);
    return settings_;
}

void VirtualModule::setSettings(const VirtualModuleSettings &settings)
{
    const std::lock_guard lock(mutex_);
    settings_ = settings;
    // Switched on, the stream starts with the next open of the line.
    if (!settings_.lineTestFirmware)
        lineTest_.stop();
}

LoaderSettings VirtualModule::loaderSettings() const
{
    const std::lock_guard lock(mutex_);
    return loaderSettings_;
}

void VirtualModule::setLoaderSettings(const LoaderSettings &settings)
{
    const std::lock_guard lock(mutex_);
    loaderSettings_ = settings;
    memoriesFromIdentity();
    // New loader settings also restart the loader's fault counters.
    loader_.resetFaultCounters();
}

ModemSwitches VirtualModule::modemSwitches() const
{
    const std::lock_guard lock(mutex_);
    return transfers_.modem().switches();
}

void VirtualModule::setModemSwitches(const ModemSwitches &switches)
{
    const std::lock_guard lock(mutex_);
    transfers_.modem().setSwitches(switches);
}

std::vector<SentSms> VirtualModule::sentSms() const
{
    const std::lock_guard lock(mutex_);
    return transfers_.modem().sent();
}

std::vector<QByteArray> VirtualModule::modemCommands() const
{
    const std::lock_guard lock(mutex_);
    return transfers_.modem().received();
}

bool VirtualModule::inModemMode() const
{
    const std::lock_guard lock(mutex_);
    return transfers_.modem().inModemMode();
}

bool VirtualModule::attach(qint64 nowMs)
{
    const std::lock_guard lock(mutex_);
    // A second attach while one port holds the module fails.
    if (attached_)
        return false;
    attached_ = true;
    // Every port brings its own clock: the firmware's schedule continues in the new one.
    if (status_)
        statusStartMs_ = nowMs - status_->nextMs();
    else if (firmwareStartsMs_ >= 0)
        firmwareStartsMs_ = nowMs + settings_.firmwareStartMs;
    // A freshly opened line starts with empty buffers.
    output_.clear();
    // A line opened while reset is released starts the line-test stream when that firmware is
    // chosen.
    followLineTest(heldInReset_, nowMs);
    return true;
}

void VirtualModule::detach()
{
    const std::lock_guard lock(mutex_);
    attached_ = false;
    hungUp_ = false;
    hangUpOnWrite_ = false;
    lineTest_.stop();
}

bool VirtualModule::feed(QByteArrayView bytes, qint64 nowMs)
{
    const std::lock_guard lock(mutex_);
    // A hang-up armed by a fault strikes at the next write, and that write is already lost.
    if (hangUpOnWrite_ && !hungUp_) {
        hungUp_ = true;
        lineFaultStruckMs_ = nowMs;
    }
    // Whatever is written into a line that went away is lost.
    if (hungUp_)
        return false;
    for (const char byte : bytes)
        feedByte(byte, nowMs);
    return true;
}

void VirtualModule::feedByte(char byte, qint64 nowMs)
{
    if (heldInReset_)
        return;
    // Once status reporting runs, input is read as firmware command lines, and the loader and
    // transfers are bypassed.
    if (status_) {
        feedCommand(byte, nowMs);
        return;
    }
    // Any byte from the PC cancels the scheduled status start.
    pcSpoke_ = true;
    // Inside an exchange the two bytes may be data; the session's reset comes after a pause.
    if (previous_ == kResetCommand[0] && byte == kResetCommand[1] && (!transfers_.insideExchange() || quietBeforeZ_)) {
        restart(nowMs);
        return;
    }
    quietBeforeZ_ = byte == kResetCommand[0] && nowMs - lastByteMs_ >= kResetPauseMs;
    lastByteMs_ = nowMs;
    previous_ = byte;
    ++bytesSinceAnswer_;
    // The firmware, and the loader while an upload runs, are the transfers' business.
    if (loader_.inFirmware() || transfers_.busyInLoader()) {
        feedTransfers(byte, nowMs);
        return;
    }
    // The loader gets the byte next, and an empty answer passes the byte on to the transfers.
    QByteArray answer = loader_.feed(byte, loaderSettings_);
    if (loader_.inFirmware()) {
        transfers_.enterFirmware(loaderSettings_.identity.firmwareProtocol == kLoaderFramed);
        sendAnswer(std::move(answer), nowMs);
        // A firmware left alone opens its counter service.
        announceDueMs_ = output_.back().dueMs + ByteStreamPeer::kServiceAnnounceMs;
        announcePending_ = true;
        output_.push_back(Pending{announceDueMs_, QByteArray(1, static_cast<char>(kEtx)), true});
        return;
    }
    if (!answer.isEmpty())
        sendAnswer(std::move(answer), nowMs);
    else
        feedTransfers(byte, nowMs);
}

void VirtualModule::feedTransfers(char byte, qint64 nowMs)
{
    if (announcePending_ && loader_.inFirmware()) {
        // Spoken to before it announced itself, the firmware keeps to its transfer commands.
        announcePending_ = false;
        // If the announcement was already due, the service is announced to the transfers;
        // otherwise the queued announcement is removed.
        if (nowMs >= announceDueMs_)
            transfers_.announceService();
        else
            std::erase_if(output_, [](const Pending &pending) { return pending.announcement; });
    }
    // The flags are kept before the transfer, so the identity is rebuilt only when the transfer
    // changed one of them.
    const bool flags[3] = {memories_.firmwareInstalled, memories_.configured, memories_.passwordSet};
    QByteArray reply = transfers_.feed(byte);
    if (flags[0] != memories_.firmwareInstalled || flags[1] != memories_.configured
        || flags[2] != memories_.passwordSet)
        identityFromMemories();
    if (!reply.isEmpty())
        sendOperationAnswer(std::move(reply), nowMs);
}

bool VirtualModule::lineFaultStrikes() const
{
    // The counter is raised before this check, so atAnswer counts from 1. BadChecksumAlways
    // strikes at answer atAnswer and every answer after it, while every other fault strikes once,
    // exactly at that answer.
    if (lineFaults_.fault == LineFault::BadChecksumAlways)
        return operationAnswers_ >= lineFaults_.atAnswer;
    return lineFaults_.fault != LineFault::None && !lineFaultPlayed_ && operationAnswers_ == lineFaults_.atAnswer;
}

void VirtualModule::sendOperationAnswer(QByteArray bytes, qint64 nowMs)
{
    ++operationAnswers_;
    // Once stalled, answers are still counted but never sent until a restart or new faults.
    if (stalled_)
        return;
    if (!lineFaultStrikes()) {
        sendAnswer(std::move(bytes), nowMs);
        return;
    }
    lineFaultPlayed_ = true;
    if (!lineFaultStruckMs_)
        lineFaultStruckMs_ = nowMs;
    switch (lineFaults_.fault) {
    case LineFault::None:
        break;
    case LineFault::DroppedByte:
        // The middle byte is dropped; for example, byte index 5 of 10.
        bytes.remove(bytes.size() / 2, 1);
        break;
    case LineFault::BadChecksumOnce:
    case LineFault::BadChecksumAlways:
        spoilChecksum(bytes);
        break;
    case LineFault::Stall:
        stalled_ = true;
        return;
    case LineFault::LateReply:
        sendAnswer(std::move(bytes), nowMs + kLateReplyMs);
        return;
    case LineFault::DuplicatedReply:
        sendAnswer(bytes, nowMs);
        // The copy is queued at the same due time as the first answer, so the two arrive back to
        // back.
        queue(output_.back().dueMs, std::move(bytes));
        return;
    case LineFault::GarbageBeforeFrame:
        bytes.prepend(kLineGarbage, kLineGarbageSize);
        break;
    case LineFault::HangUpMidRead:
        // This answer is lost and the line goes away: reads return nothing and writes fail until
        // detach.
        hungUp_ = true;
        return;
    case LineFault::HangUpMidWrite:
        // This answer still goes out, and the hang-up strikes at the next write.
        hangUpOnWrite_ = true;
        break;
    }
    if (!bytes.isEmpty())
        sendAnswer(std::move(bytes), nowMs);
}

void VirtualModule::sendAnswer(QByteArray bytes, qint64 nowMs)
{
    qint64 due = nowMs + loaderSettings_.answerDelayMs;
    if (switches_.baud > 0) {
        // At a set speed the request and its answer take their time on the wire, one after another.
        const qint64 wireUs = (bytesSinceAnswer_ + bytes.size()) * kBitsPerByte * 1000000 / switches_.baud;
        lineFreeUs_ = std::max(lineFreeUs_, due * 1000) + wireUs;
        // The clock counts whole milliseconds: an answer may come a fraction early, the line never falls behind.
        due = lineFreeUs_ / 1000;
    }
    // The next answer's wire time counts only the bytes received after this one.
    bytesSinceAnswer_ = 0;
    queue(due, std::move(bytes));
}

void VirtualModule::setResetLine(bool asserted, qint64 nowMs)
{
    const std::lock_guard lock(mutex_);
    // The line test follows the reset line even when the reset state does not change.
    followLineTest(asserted, nowMs);
    if (asserted == heldInReset_)
        return;
    heldInReset_ = asserted;
    // Asserting reset drops pending output and stops status reporting, and releasing it restarts
    // the module.
    if (asserted) {
        output_.clear();
        status_.reset();
    } else {
        restart(nowMs);
    }
}

void VirtualModule::followLineTest(bool resetAsserted, qint64 nowMs)
{
    if (!settings_.lineTestFirmware || resetAsserted)
        lineTest_.stop();
    else if (!lineTest_.running())
        lineTest_.start(nowMs);
}

void VirtualModule::restart(qint64 nowMs)
{
    status_.reset();
    pcSpoke_ = false;
    operationAnswers_ = 0;
    stalled_ = false;
    commandLine_.clear();
    // With noStx the firmware never starts; otherwise it starts after the boot delay plus the
    // firmware start time.
    firmwareStartsMs_ = loaderSettings_.faults.noStx ? -1 : nowMs + settings_.bootDelayMs + settings_.firmwareStartMs;
    previous_ = 0;
    output_.clear();
    bytesSinceAnswer_ = 0;
    announcePending_ = false;
    transfers_.enterLoader(loaderSettings_.identity.dialect == LoaderDialect::Framed);
    QByteArray boot = loader_.restart(loaderSettings_);
    // The loader's boot message comes out after the boot delay.
    if (!boot.isEmpty())
        queue(nowMs + settings_.bootDelayMs, std::move(boot));
}

int VirtualModule::restarts() const
{
    const std::lock_guard lock(mutex_);
    return loader_.restarts();
}

bool VirtualModule::inFirmware() const
{
    const std::lock_guard lock(mutex_);
    return loader_.inFirmware();
}

void VirtualModule::queue(qint64 dueMs, QByteArray bytes)
{
    output_.push_back(Pending{dueMs, std::move(bytes)});
}

QByteArray VirtualModule::takeOutput(qint64 nowMs, qsizetype maxBytes)
{
    const std::lock_guard lock(mutex_);
    queueStatus(nowMs);
    QByteArray taken;
    // Only due chunks are released, in queue order. A chunk cut short by maxBytes keeps its rest
    // at the front, and a later chunk waits behind an earlier one even if it falls due sooner.
    while (!output_.empty() && output_.front().dueMs <= nowMs && taken.size() < maxBytes) {
        Pending &next = output_.front();
        const qsizetype count = std::min(next.bytes.size(), maxBytes - taken.size());
        taken.append(next.bytes.left(count));
        next.bytes.remove(0, count);
        if (next.bytes.isEmpty())
            output_.pop_front();
    }
    // Line-test bytes fill whatever room the queued output left.
    taken.append(lineTest_.take(nowMs, maxBytes - taken.size()));
    return taken;
}

bool VirtualModule::hasOutput(qint64 nowMs) const
{
    const std::lock_guard lock(mutex_);
    const std::optional<qint64> status = nextStatusMs();
    return (!output_.empty() && output_.front().dueMs <= nowMs) || (status && *status <= nowMs)
           || lineTest_.available(nowMs) > 0;
}

std::optional<qint64> VirtualModule::nextOutputMs() const
{
    const std::lock_guard lock(mutex_);
    std::optional<qint64> next = nextStatusMs();
    for (const std::optional<qint64> other :
         {lineTest_.nextDueMs(), output_.empty() ? std::nullopt : std::optional<qint64>(output_.front().dueMs)}) {
        if (other && (!next || *other < *next))
            next = other;
    }
    return next;
}

bool VirtualModule::heldInReset() const
{
    const std::lock_guard lock(mutex_);
    return heldInReset_;
}

bool VirtualModule::reportingStatus() const
{
    const std::lock_guard lock(mutex_);
    return status_.has_value();
}

std::optional<qint64> VirtualModule::nextStatusMs() const
{
    // While reporting runs, this is the next line's time on the script's schedule, shifted to the
    // current clock.
    if (status_)
        return statusStartMs_ + status_->nextMs();
    // The line test firmware streams its samples and nothing else.
    if (settings_.lineTestFirmware || !attached_ || heldInReset_ || pcSpoke_ || firmwareStartsMs_ < 0
        || !memories_.configured || !memories_.firmwareInstalled)
        return std::nullopt;
    return firmwareStartsMs_;
}

void VirtualModule::queueStatus(qint64 nowMs)
{
    if (!status_) {
        const std::optional<qint64> start = nextStatusMs();
        if (!start || *start > nowMs)
            return;
        // The script is built only when its start time has been reached, with the QEB choice and
        // fault taken from the settings.
        status_.emplace(settings_.qebStatus, settings_.statusFault);
        statusStartMs_ = *start;
        // The firmware's first line must not run on from the loader's start mark.
        queue(statusStartMs_, QByteArrayLiteral("\r\n"));
    }
    // Every line due by now is queued at its own time, so a long gap between reads leaves an
    // ordered backlog.
    while (statusStartMs_ + status_->nextMs() <= nowMs) {
        const qint64 due = statusStartMs_ + status_->nextMs();
        queue(due, status_->takeNext());
    }
}

void VirtualModule::feedCommand(char byte, qint64 nowMs)
{
    // Command bytes gather until CR or LF, which is not kept. The second byte of a CR LF pair
    // finds an empty line and is ignored.
    if (byte != '\r' && byte != '\n') {
        commandLine_ += byte;
        return;
    }
    if (commandLine_.isEmpty())
        return;
    queue(nowMs + loaderSettings_.answerDelayMs, firmwareAnswer(commandLine_));
    commandLine_.clear();
}

void VirtualModule::discardOutput(qint64 nowMs)
{
    const std::lock_guard lock(mutex_);
    // Only due output is discarded, so answers scheduled for later survive a purge.
    while (!output_.empty() && output_.front().dueMs <= nowMs)
        output_.pop_front();
    lineTest_.discard(nowMs);
}

}  // namespace kavdex
