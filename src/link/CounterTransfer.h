#pragma once

#include "link/LinkOperations.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace kavdex {

struct SessionContext;

inline constexpr quint8 kCounterReadCommand = 'w';
inline constexpr quint8 kCounterWriteCommand = 0x7F;
// Each counter goes as 4 bytes, least significant first.
inline constexpr int kCounterBytes = 4;

// An edit's text as the counter sent: anything that is not an unsigned 32-bit number is 0.
[[nodiscard]] quint32 counterValue(const QString &text);
// True for the digits of a number from 0 to 4294967295, the only values a counter holds.
[[nodiscard]] bool isCounterText(const QString &text);
// 20 bytes, least significant byte of each counter first.
[[nodiscard]] QByteArray counterBytes(const std::array<quint32, 5> &values);

// Actions 7 and 8, byte stream only.
[[nodiscard]] OperationResult readCounters(SessionContext &context);
[[nodiscard]] OperationResult writeCounters(SessionContext &context);

}  // namespace kavdex
