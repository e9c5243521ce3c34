/*
 * Plays the module's loader and the framed firmware behind it as a state machine driven one byte
 * at a time. restart enters the loader, feed routes each byte by state, and leaving the loader
 * switches to firmware state, where bytes are collected into frames and answered. The
 * identification is built from ModuleIdentity in one of three dialects, and LoaderFaults change
 * what restart, identify and leaveLoader send. A new object is Off and ignores every byte until
 * restart is called. badChecksumsSent_ survives restarts, so only the first N framed
 * identifications overall carry a bad checksum until resetFaultCounters is called.
 */
#include "sim/ModuleLoader.h"

#include "link/Identification.h"
#include "link/Ptl1Frame.h"
#include "link/Ptl1Protocol.h"
#include "sim/SimLogging.h"

namespace kavdex {
namespace {

// A frame that grows beyond this many collected bytes is abandoned.
constexpr qsizetype kLongestFrame = 70000;
// The list serial is the platform code times this, plus the last six serial digits: 1200 and
// "0000012345" give 1200012345.
constexpr quint32 kListSerialSpan = 1000000;

// Most significant byte first: 0x01020304 becomes 01 02 03 04. The bytes offset..offset+3 must
// already exist.
void putBigEndian32(QByteArray &bytes, qsizetype offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>(value >> (24 - 8 * i));
}

// Builds a request header announcing kRecordEnd - kPtl1HeaderSize data bytes, zero-fills the
// record up to kRecordEnd, writes each identity field at its record offset, then encodes the whole
// frame.
QByteArray framedIdentification(const ModuleIdentity &identity)
{
    QByteArray frame = Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 0, kPtl1CommandIdentification, 0, 0,
                                          kRecordEnd - kPtl1HeaderSize);
    frame.resize(kRecordEnd, '\0');
    for (int i = 0; i < 3; ++i)
        frame[kRecordLoaderVersionOffset + i] = static_cast<char>(identity.loaderVersion[i]);
    // The reported platform code is multiplied by kRecordPlatformFactor before it is stored
    // big-endian.
    putBigEndian32(frame, kRecordPlatformOffset, static_cast<quint32>(identity.platformCode) * kRecordPlatformFactor);
    putBigEndian32(frame, kRecordProductionDateOffset, identity.productionDate);
    // leftJustified with truncation cuts a long serial, or pads a short one with NUL bytes, to
    // exactly kRecordSerialSize.
    frame.replace(kRecordSerialOffset, kRecordSerialSize,
                  identity.serialNumber.leftJustified(kRecordSerialSize, '\0', true));
    frame[kRecordFirmwareMajorOffset] = static_cast<char>(identity.firmwareVersion[0]);
    frame[kRecordFirmwareMinorOffset] = static_cast<char>(identity.firmwareVersion[1]);
    frame[kRecordFirmwareBuildOffset] = static_cast<char>(identity.firmwareVersion[2]);
    frame[kRecordConfigurationFlagOffset] = identity.configurationPresent;
    frame[kRecordFirmwareFlagOffset] = identity.firmwarePresent;
    frame[kRecordPasswordFlagOffset] = identity.passwordSet;
    return Ptl1Frame::encode(frame);
}

QByteArray semicolonIdentification(const ModuleIdentity &identity)
{
    QByteArray f1(8, '\0');
    // toUInt yields 0 for non-digits, and the modulo keeps the six-digit part below the span.
    const quint32 serial = static_cast<quint32>(identity.platformCode) * kListSerialSpan
                           + identity.serialNumber.right(6).toUInt() % kListSerialSpan;
    putBigEndian32(f1, 0, serial);
    putBigEndian32(f1, kListDateOffset, identity.productionDate);
    QByteArray f2(kListFirmwareBuildOffset + 1, '\0');
    f2[0] = static_cast<char>(identity.firmwareVersion[0]);
    f2[1] = static_cast<char>(identity.firmwareVersion[1]);
    f2[kListFirmwareBuildOffset] = static_cast<char>(identity.firmwareVersion[2]);
    QByteArray f3(kListPasswordFlagOffset + 1, '\0');
    f3[kListConfigurationFlagOffset] = identity.configurationPresent;
    f3[kListFirmwareFlagOffset] = identity.firmwarePresent;
    f3[kListPasswordFlagOffset] = identity.passwordSet;
    // A five-byte head: "?", the protocol character, '0', the loader major as a letter, and the
    // response-time character. The three fields follow, each letter-hex encoded and separated by
    // ';'.
    QByteArray text = "?";
    text += kLoaderSemicolonList;
    text += '0';
    text += static_cast<char>(identity.loaderVersion[0] + kVersionLetterOffset);
    text += identity.responseTime;
    return text + ';' + Ptl1Frame::encodeLetterHex(f1) + ';' + Ptl1Frame::encodeLetterHex(f2) + ';'
           + Ptl1Frame::encodeLetterHex(f3);
}

QByteArray twoDigits(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

// With the defaults this yields "5/A00/FW0422/0000012345": 10 % 16 is printed as "A", and the
// major 4 and build 22 as two digits each. Without firmware the major becomes "xx".
QByteArray slashIdentification(const ModuleIdentity &identity)
{
    const QByteArray major = identity.firmwarePresent == kFlagYes ? twoDigits(identity.firmwareVersion[0]) : "xx";
    return QByteArray(1, identity.responseTime) + '/' + QByteArray::number(identity.loaderVersion[0] % 16, 16).toUpper()
           + "00/FW" + major + twoDigits(identity.firmwareVersion[2]) + '/' + identity.serialNumber;
}

// A header-only frame built with the request builder; the status byte is set before encoding.
QByteArray answer(quint8 token, quint8 command, quint8 parameter, quint8 status)
{
    QByteArray frame = Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, token, command, parameter, 0, 0);
    frame[kPtl1StatusOffset] = static_cast<char>(status);
    return Ptl1Frame::encode(frame);
}

}  // namespace

QByteArray ModuleLoader::identificationText(const ModuleIdentity &identity)
{
    switch (identity.dialect) {
    case LoaderDialect::Framed:
        return framedIdentification(identity);
    case LoaderDialect::SemicolonList:
        return semicolonIdentification(identity);
    case LoaderDialect::SlashList:
        return slashIdentification(identity);
    }
    return {};
}

// Each restart is counted and clears any partial frame and the login. It also leaves firmware
// state, so the PC must ask and leave the loader again. Under noStx nothing is sent.
QByteArray ModuleLoader::restart(const LoaderSettings &settings)
{
    ++restarts_;
    qCDebug(lcSim) << "restart" << restarts_ << (settings.faults.noStx ? "without STX" : "");
    state_ = State::Loader;
    frame_.clear();
    inFrame_ = false;
    loggedIn_ = false;
    return settings.faults.noStx ? QByteArray() : QByteArray(1, static_cast<char>(kStx));
}

// In the loader only the ask and leave bytes matter. In firmware a start byte opens a fresh frame
// even mid-frame, discarding what was collected; bytes outside a frame are dropped; the end byte
// hands the frame to answerFrame.
QByteArray ModuleLoader::feed(char byte, const LoaderSettings &settings)
{
    switch (state_) {
    case State::Off:
        return {};
    case State::Loader:
        if (byte == kAskIdentification)
            return identify(settings);
        if (byte == kLeaveLoader)
            return leaveLoader(settings);
        return {};
    case State::Firmware:
        if (byte == kFrameStart) {
            inFrame_ = true;
            frame_ = QByteArray(1, kFrameStart);
            return {};
        }
        if (!inFrame_)
            return {};
        frame_.append(byte);
        if (byte == kFrameEnd) {
            inFrame_ = false;
            return answerFrame(frame_, settings);
        }
        // Collection stops here; the bytes that follow are ignored until the next start byte.
        if (frame_.size() > kLongestFrame)
            inFrame_ = false;
        return {};
    }
    return {};
}

// Faults are checked in order: silence beats everything, a short answer skips the later faults,
// and only a full text gets the protocol or checksum fault.
QByteArray ModuleLoader::identify(const LoaderSettings &settings)
{
    const LoaderFaults &faults = settings.faults;
    if (faults.silentAfterAsk)
        return {};
    QByteArray text = identificationText(settings.identity);
    if (faults.shortIdentification)
        return text.left(3);
    // Overwrites the second byte of the text with 'Q'.
    if (faults.unknownProtocol)
        text[1] = 'Q';
    if (settings.identity.dialect == LoaderDialect::Framed && badChecksumsSent_ < faults.badIdentificationChecksums) {
        ++badChecksumsSent_;
        // Toggles the second-to-last byte: an 'A' becomes 'B', anything else becomes 'A', so the
        // byte always differs from the original.
        char &last = text[text.size() - 2];
        last = last == 'A' ? 'B' : 'A';
    }
    return text;
}

// ETX goes first. With restartOnLeave, restart's output follows, STX right after ETX unless noStx
// is also set, and the state stays Loader. Otherwise comes either the framed greeting or three raw
// bytes: configuration flag, password flag and event write index.
QByteArray ModuleLoader::leaveLoader(const LoaderSettings &settings)
{
    if (settings.faults.noEtx) {
        qCDebug(lcSim) << "stays in the loader: no ETX";
        return {};
    }
    QByteArray sent(1, static_cast<char>(kEtx));
    if (settings.faults.restartOnLeave) {
        sent += restart(settings);
        return sent;
    }
    const ModuleIdentity &identity = settings.identity;
    if (identity.firmwareProtocol == kLoaderFramed) {
        // The framed firmware greets with a frame holding its protocol character.
        sent += kFrameStart;
        sent += kLoaderFramed;
        sent += kFrameEnd;
    } else {
        sent += identity.configurationPresent;
        sent += identity.passwordSet;
        sent += static_cast<char>(identity.eventWriteIndex);
    }
    // Reached for both firmware protocols, so later PC bytes are parsed as frames either way.
    state_ = State::Firmware;
    return sent;
}

// The empty frame gets no answer. A frame that fails to decode is answered with FrameCrc, echoing
// the token only if enough bytes were decoded. A login compares the first four data bytes with the
// password, cut or NUL-padded to four bytes, so "12" must arrive as "12\0\0". Any other command
// gets CommandUnknown.
QByteArray ModuleLoader::answerFrame(const QByteArray &wire, const LoaderSettings &settings)
{
    if (wire == kEmptyFrame)
        return {};
    Ptl1Decoder decoder;
    const QByteArray request = decoder.decode(wire);
    const Ptl1DecoderState &state = decoder.state();
    if (state.error != Ptl1Error::None)
        return answer(request.size() > kPtl1TokenOffset ? static_cast<quint8>(request.at(kPtl1TokenOffset)) : 0, 0, 0,
                      statusByte(Ptl1Status::FrameCrc));
    if (state.command == kPtl1LogIn) {
        QByteArray expected = settings.identity.password.left(4);
        expected.resize(4, '\0');
        loggedIn_ = request.mid(kPtl1HeaderSize, 4) == expected;
        return answer(state.token, state.command, state.parameter,
                      statusByte(loggedIn_ ? Ptl1Status::NoError : Ptl1Status::WrongPassword));
    }
    return answer(state.token, state.command, state.parameter, statusByte(Ptl1Status::CommandUnknown));
}

}  // namespace kavdex
