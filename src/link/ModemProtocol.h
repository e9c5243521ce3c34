#pragma once

#include "link/Ptl1Protocol.h"

#include <QtGlobal>

namespace kavdex {

// The words of modem mode that the program and the virtual module share: the AT commands of
// the SMS dialogue (3GPP TS 27.007 / 27.005) and the answers the dialogue looks for. Its two
// framed requests are PTL1 commands (kPtl1ModemEnter, kPtl1ModemCommand).

// The modem's answers come as lines ending in a line feed.
inline constexpr quint8 kLineFeed = 0x0A;

// Ends the text of an SMS after the prompt.
inline constexpr char kCtrlZ = 0x1A;

inline constexpr char kAtEchoOff[] = "ATE0";
inline constexpr char kAtSimStatus[] = "AT+CPIN?";
inline constexpr char kAtEnterPin[] = "AT+CPIN=";
inline constexpr char kAtRegistration[] = "AT+CREG?";
inline constexpr char kAtTextMode[] = "AT+CMGF=1";
inline constexpr char kAtSmsReady[] = "AT+CCALR?";
inline constexpr char kAtSendSms[] = "AT+CMGS=";
inline constexpr char kAtLineEnd[] = "\r\n";

inline constexpr char kGsmOk[] = "OK";
inline constexpr char kGsmError[] = "ERROR";
inline constexpr char kGsmSimReady[] = "+CPIN: READY";
inline constexpr char kGsmSimPin[] = "+CPIN: SIM PIN";
inline constexpr char kGsmSimPuk[] = "+CPIN: SIM PUK";
inline constexpr char kGsmSimPin2[] = "+CPIN: SIM PIN2";
inline constexpr char kGsmSimPuk2[] = "+CPIN: SIM PUK2";
inline constexpr char kGsmSmsSent[] = "+CMGS:";
inline constexpr char kGsmRegisteredHome[] = "+CREG: 0,1";
inline constexpr char kGsmRegisteredRoaming[] = "+CREG: 0,5";
inline constexpr char kGsmNotRegistered[] = "+CREG: 0,2";
inline constexpr char kGsmSmsReady[] = "+CCALR: 1";
inline constexpr char kGsmPrompt[] = "> ";

// The lowest firmware with modem mode, as major * 100 + minor: 10.01.
inline constexpr int kModemFirmwareMinimum = 1001;
// Platform codes below this are byte-stream models without a modem passage.
inline constexpr int kModemPlatformMinimum = 100;

}  // namespace kavdex
