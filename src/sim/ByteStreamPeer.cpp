/*
 * Plays the module's side of the byte-stream link: feed sends each byte to one handler chosen by
 * the loader flag and state_, and returns the module's reply. In the loader, a start byte opens an
 * upload of hex digits that is staged and then installed after two end marks. In the firmware, a
 * command byte is followed by a 4-byte password and then an open-ended data phase that reads or
 * writes the linear memory at the command's offset. The counter service reads the counters or
 * takes a block of them. memories_ and switches_ are shared with the rest of the simulator, and
 * the switches inject echo faults and password refusal.
 */
#include "sim/ByteStreamPeer.h"

#include "link/ByteStreamProtocol.h"
#include "link/CounterTransfer.h"
#include "sim/ModuleMemories.h"
#include "sim/SimLogging.h"
#include "sim/TransferSwitches.h"

#include <array>
#include <optional>

namespace kavdex {
namespace {

// Where each byte-stream command reads or writes in the linear memory.
struct StreamCommand {
    quint8 command;
    int offset;
    int writeLimit;  // 0 for reads
};

// Writes store at most writeLimit bytes; reads have no limit and answer 0xFF past the end of the
// memory.
constexpr std::array<StreamCommand, 5> kCommands{{
    {kStreamWriteConfig, kConfigOffset, kConfigSize},
    {kStreamReadMemory, kConfigOffset, 0},
    {kStreamReadEvents, kEventRingOffset, 0},
    {kStreamReadPhones, kPhoneBaseOffset, 0},
    {kStreamWritePhones, kPhoneBaseOffset, kPhoneBasePagedSize},
}};

// Used in Idle to accept a command byte and again in the data phase to look up its offset and
// limit.
std::optional<StreamCommand> findCommand(quint8 command)
{
    for (const StreamCommand &entry : kCommands) {
        if (entry.command == command)
            return entry;
    }
    return std::nullopt;
}

}  // namespace

ByteStreamPeer::ByteStreamPeer(ModuleMemories &memories, TransferSwitches &switches)
    : memories_(memories), switches_(switches)
{
}

void ByteStreamPeer::reset()
{
    state_ = State::Idle;
    collected_.clear();
    position_ = 0;
    highDigit_ = -1;
    endMarks_ = 0;
}

QByteArray ByteStreamPeer::feed(char byte, bool inLoader)
{
    // In the loader every byte goes to loaderByte, whatever state the firmware side has.
    if (inLoader)
        return loaderByte(byte);
    switch (state_) {
    case State::Service:
    case State::CounterWrite:
        return serviceByte(byte);
    case State::Data:
        return dataByte(byte);
    // Covers Idle and Password, and LoaderUpload when the byte comes from outside the loader.
    default:
        return firmwareByte(byte);
    }
}

QByteArray ByteStreamPeer::loaderByte(char byte)
{
    if (state_ != State::LoaderUpload) {
        // Bytes before the start byte are ignored; starting clears firmwareInstalled at once, so
        // an interrupted upload leaves no firmware.
        if (byte == kFirmwareStreamStart) {
            state_ = State::LoaderUpload;
            // Zero-filled to the full memory size, so any part the upload does not reach stays
            // zero.
            staged_ = QByteArray(kFirmwareMemorySize, '\0');
            position_ = 0;
            highDigit_ = -1;
            endMarks_ = 0;
            memories_.firmwareInstalled = false;
        }
        return {};
    }
    if (byte == kFirmwareStreamEndMark) {
        // Every end mark since the start counts, whether or not the two are consecutive.
        if (++endMarks_ == 2) {
            memories_.firmware = staged_;
            // Installed only if at least one byte arrived.
            memories_.firmwareInstalled = position_ > 0;
            reset();
        }
        return {};
    }
    // Bytes outside the 16 digit values are dropped with no answer, and a pending high digit is
    // kept.
    const int digit = static_cast<quint8>(byte) - kFirmwareStreamDigitBase;
    if (digit < 0 || digit > 0x0F)
        return {};
    if (highDigit_ < 0) {
        highDigit_ = digit;
        return {};
    }
    // High digit 0x4 and low digit 0xA give 0x4A.
    const char value = static_cast<char>(highDigit_ << 4 | digit);
    highDigit_ = -1;
    // Bytes past the staged size are counted but not stored.
    if (position_ < staged_.size())
        staged_[position_] = value;
    ++position_;
    // position_ is already 1-based here, so echoFaultAt 3 strikes the third byte; Missing
    // withholds the echo and Wrong inverts every bit of it.
    if (switches_.echoFaultAt == position_) {
        if (switches_.echoFault == TransferSwitches::EchoFault::Missing)
            return {};
        if (switches_.echoFault == TransferSwitches::EchoFault::Wrong)
            return QByteArray(1, static_cast<char>(value ^ 0xFF));
    }
    return QByteArray(1, value);
}

QByteArray ByteStreamPeer::firmwareByte(char byte)
{
    const quint8 value = static_cast<quint8>(byte);
    if (state_ == State::Idle) {
        // Clearing the password works in Idle without a password and is acknowledged at once.
        if (value == kByteStreamClearPassword) {
            memories_.clearPasswordAndData();
            return QByteArray(1, static_cast<char>(kAck));
        }
        // Bytes that name no command are ignored in Idle.
        if (findCommand(value)) {
            command_ = value;
            collected_.clear();
            state_ = State::Password;
        }
        return {};
    }
    collected_.append(byte);
    if (collected_.size() < 4)
        return {};
    // Accepted when no password is set or the 4 bytes match it, unless the switch forces a
    // refusal; a refusal returns to Idle.
    const bool accepted = (!memories_.passwordSet || collected_ == memories_.password) && !switches_.wrongPassword;
    qCDebug(lcSim) << "byte-stream command" << Qt::hex << command_ << "password" << (accepted ? "accepted" : "refused");
    if (!accepted) {
        state_ = State::Idle;
        return QByteArray(1, static_cast<char>(kByteStreamPasswordRefused));
    }
    state_ = State::Data;
    position_ = 0;
    return QByteArray(1, static_cast<char>(kByteStreamPasswordAccepted));
}

QByteArray ByteStreamPeer::dataByte(char byte)
{
    // The dereference relies on command_, which firmwareByte set from a successful findCommand,
    // the only way into Data.
    const StreamCommand command = *findCommand(command_);
    // `at` uses the position before the increment, so the first data byte goes to the command's
    // offset.
    const qint64 at = command.offset + position_;
    ++position_;
    char answer = byte;
    if (command.writeLimit > 0) {
        // Bytes past the limit are echoed but not stored; the configuration counts as written when
        // exactly the limit-th byte arrives.
        if (position_ <= command.writeLimit)
            memories_.external[at] = byte;
        if (command.command == kStreamWriteConfig && position_ == command.writeLimit)
            memories_.configured = true;
    } else {
        // A read ignores the PC's byte and answers with memory, or 0xFF beyond its end.
        answer = at < memories_.external.size() ? memories_.external.at(at) : static_cast<char>(0xFF);
    }
    if (switches_.echoFaultAt == position_) {
        if (switches_.echoFault == TransferSwitches::EchoFault::Missing)
            return {};
        if (switches_.echoFault == TransferSwitches::EchoFault::Wrong)
            return QByteArray(1, static_cast<char>(answer ^ 0xFF));
    }
    return QByteArray(1, answer);
}

QByteArray ByteStreamPeer::serviceByte(char byte)
{
    if (state_ == State::CounterWrite) {
        collected_.append(byte);
        // Counters arrive least significant byte first: bytes 01 02 00 00 give 0x0201.
        if (collected_.size() < kCounterCount * kCounterBytes)
            return {};
        for (int k = 0; k < kCounterCount; ++k) {
            quint32 counter = 0;
            for (int i = 0; i < kCounterBytes; ++i)
                counter |= static_cast<quint32>(static_cast<quint8>(collected_.at(k * kCounterBytes + i))) << (8 * i);
            memories_.counters[k] = counter;
        }
        state_ = State::Service;
        return QByteArray(1, static_cast<char>(kAck));
    }
    if (static_cast<quint8>(byte) == kCounterReadCommand) {
        // The read answer is ACK, the counter bytes, then ACK again.
        QByteArray answer(1, static_cast<char>(kAck));
        answer.append(counterBytes(memories_.counters));
        answer.append(static_cast<char>(kAck));
        return answer;
    }
    if (static_cast<quint8>(byte) == kCounterWriteCommand) {
        collected_.clear();
        state_ = State::CounterWrite;
    }
    // Other bytes in the service get no answer.
    return {};
}

}  // namespace kavdex
