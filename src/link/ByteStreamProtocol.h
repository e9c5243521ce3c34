#pragma once

#include <QtGlobal>

namespace kavdex {

// The words of the byte-stream dialect (firmware protocol 'Z' and the list loaders), written
// once: the session's transfers speak them, the virtual module answers in them.

inline constexpr quint8 kAck = 0x06;

// Memory commands: one command byte and the four password bytes, then one byte out and one
// byte in for every byte of the block.
inline constexpr quint8 kStreamWriteConfig = 'U';
inline constexpr quint8 kStreamReadMemory = 0x0F;
inline constexpr quint8 kStreamReadEvents = 'f';
inline constexpr quint8 kStreamReadPhones = 'w';
inline constexpr quint8 kStreamWritePhones = 0x88;
// The module's answer to a command byte and a correct password; anything else refuses it.
inline constexpr quint8 kByteStreamPasswordAccepted = 0x0F;
inline constexpr quint8 kByteStreamPasswordRefused = 0x00;

// Clears the password with the configuration and the events; answered with ACK.
inline constexpr quint8 kByteStreamClearPassword = 0xCC;

// The counter service, which the firmware opens with an ETX when the program stays silent
// after the loader: 'w' reads, 0x7F writes the five counters, 4 bytes each, least
// significant first.
inline constexpr quint8 kCounterReadCommand = 'w';
inline constexpr quint8 kCounterWriteCommand = 0x7F;
inline constexpr int kCounterBytes = 4;

// The list loaders' firmware upload: the response-time character and 'B', then each byte as
// two characters '0' + nibble (high first), each echoed as the byte, then "EE".
inline constexpr char kFirmwareStreamStart = 'B';
inline constexpr char kFirmwareStreamDigitBase = 0x30;
inline constexpr char kFirmwareStreamEndMark = 'E';
inline constexpr char kFirmwareStreamEnd[] = "EE";

}  // namespace kavdex
