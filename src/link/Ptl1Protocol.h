#pragma once

#include <QString>
#include <QtGlobal>

namespace kavdex {

// The words of the module's loader and of its framed protocol (PTL1), written once: the
// session and its transfers speak them, the virtual module answers in them.

// --- Loader ---------------------------------------------------------------------------------

// The loader's start mark after a reset, and its mark when it hands over to the firmware.
inline constexpr quint8 kStx = 0x02;
inline constexpr quint8 kEtx = 0x03;
// What the program sends to the loader: a request for the identification, and the request
// to leave the loader for the firmware.
inline constexpr char kAskIdentification = 'R';
inline constexpr char kLeaveLoader = '>';
// Sent during the reset pulse: a line without RTS (a pseudo-terminal) resets the module by it.
inline constexpr char kResetCommand[] = "Z\r";

// Loader dialects and firmware protocols, told apart by the second character of the
// identification text and by what the firmware sends after ETX.
inline constexpr char kLoaderFramed = '1';
inline constexpr char kLoaderSemicolonList = 'Z';
inline constexpr char kLoaderSlashList = '/';

// The identification's flags (firmware present, configuration present, password set).
inline constexpr char kFlagYes = 'V';
inline constexpr char kFlagNo = 'I';

// --- Frames ---------------------------------------------------------------------------------

inline constexpr char kFrameStart = '<';
inline constexpr char kFrameEnd = '>';
// Escaped binary sends these three bytes as the escape and the byte XOR 0xFF.
inline constexpr char kFrameEscape = 0x1B;
inline constexpr quint8 kFrameEscapeXor = 0xFF;
// Written by the program before a log-in: the module drops whatever it had begun to receive.
inline constexpr char kEmptyFrame[] = "<>";

inline constexpr char kPtl1Version = '1';
// Data formats (byte 1).
inline constexpr char kPtl1EscapedBinary = '0';
inline constexpr char kPtl1LetterHex = '1';
// Frame types (byte 2): after a no-answer request the module sends nothing back.
inline constexpr quint8 kPtl1TypeNoAnswer = 0x1A;
inline constexpr quint8 kPtl1TypeRequest = 0x1B;

// Header offsets: version, format, type, token, status, command, parameter, then four
// address bytes (a 16-bit page or block number and a 16-bit length in every request).
inline constexpr int kPtl1TypeOffset = 2;
inline constexpr int kPtl1TokenOffset = 3;
inline constexpr int kPtl1StatusOffset = 4;
inline constexpr int kPtl1CommandOffset = 5;
inline constexpr int kPtl1ParameterOffset = 6;
inline constexpr int kPtl1AddressOffset = 7;
inline constexpr int kPtl1HeaderSize = 11;

// --- Commands (byte 5) and their parameters (byte 6) ------------------------------------------

inline constexpr quint8 kPtl1CommandIdentification = 0x02;  // the loader's answer to 'R'
inline constexpr quint8 kPtl1LogIn = 0x03;
inline constexpr quint8 kPtl1LogInParameter = 0x01;
inline constexpr quint8 kPtl1ClearPassword = 0x04;
inline constexpr quint8 kPtl1ClearPasswordParameter = 0x01;
inline constexpr quint8 kPtl1ModemEnter = 0x05;
inline constexpr quint8 kPtl1ModemEnterParameter = 0x00;
inline constexpr quint8 kPtl1ModemCommand = 0x06;
inline constexpr quint8 kPtl1ModemCommandParameter = 0x01;
inline constexpr quint8 kPtl1WritePage = 0x80;
inline constexpr quint8 kPtl1ReadPage = 0x83;
inline constexpr quint8 kPtl1ReadRawPage = 0x85;
inline constexpr quint8 kPtl1Activate = 0x82;
// The page commands address the external memory; the raw read also the internal one.
inline constexpr quint8 kPtl1MemoryParameter = 0x03;
inline constexpr quint8 kPtl1InternalParameter = 0x02;
// The loader's firmware upload reuses the write and activate codes with its own parameter.
inline constexpr quint8 kPtl1FirmwareEnter = 0x81;
inline constexpr quint8 kPtl1FirmwareBlock = 0x80;
inline constexpr quint8 kPtl1FirmwareEnd = 0x82;
inline constexpr quint8 kPtl1FirmwareParameter = 0x01;

// --- Answer status (byte 4) -------------------------------------------------------------------

enum class Ptl1Status : quint8 {
    NoError = 0,
    Universal = 1,
    Unknown = 2,
    FrameCrc = 3,
    VersionNotSupported = 4,
    DataTypeNotSupported = 5,
    FrameTypeNotSupported = 6,
    FrameBroken = 7,
    RxBufferOverflow = 21,
    TxBufferOverflow = 22,
    RxTimeout = 23,
    CommandUnknown = 129,
    CommandWrong = 130,
    NotLoggedIn = 131,
    WhileWrite = 132,
    WhileRead = 133,
    WrongPageNumber = 134,
    WrongPageSize = 135,
    CrcError = 136,
    WrongPassword = 137,
    DataNotValid = 138,
    DataNotAvailable = 139,
};

[[nodiscard]] constexpr quint8 statusByte(Ptl1Status status)
{
    return static_cast<quint8>(status);
}

// The PTL1_* name of an answer status, as the session log prints it; "No error description"
// for a code the table does not hold.
[[nodiscard]] QString Ptl1StatusName(int status);

// --- Identification record: the data of a command-2 answer (offsets in the whole frame) --------

inline constexpr int kRecordLoaderVersionOffset = 11;  // major, minor, build
inline constexpr int kRecordPlatformOffset = 14;       // platform number × 1 000 000, big-endian
inline constexpr quint32 kRecordPlatformFactor = 1000000;
inline constexpr int kRecordProductionDateOffset = 18;  // seconds since 1970, big-endian
inline constexpr int kRecordSerialOffset = 22;
inline constexpr int kRecordSerialSize = 10;
inline constexpr int kRecordFirmwareMajorOffset = 32;
inline constexpr int kRecordFirmwareMinorOffset = 33;
inline constexpr int kRecordFirmwareBuildOffset = 36;
inline constexpr int kRecordConfigurationFlagOffset = 60;
inline constexpr int kRecordFirmwareFlagOffset = 61;
inline constexpr int kRecordPasswordFlagOffset = 65;
// The record fills offsets 11..70; the checksum follows.
inline constexpr int kRecordEnd = 71;

}  // namespace kavdex
