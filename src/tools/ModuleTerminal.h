#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kavdex {

struct PortStreamContext;

// The module terminal's states: closed, opening the port, resetting the module, ready for keys.
enum class ModuleTerminalState { Closed = 0, Opening = 1, Initialising = 2, Ready = 3 };

// How long the module needs after its reset before it takes keys.
inline constexpr qint64 kModuleTerminalSettleMs = 5000;
inline constexpr qint64 kModuleTerminalResetHalfMs = 50;

// A key for the module's modem: a letter-hex PTL1 modem command (type 0x1A, command 6,
// parameter 1) carrying the key's Windows virtual-key code as its one data byte.
[[nodiscard]] QByteArray moduleTerminalKeyFrame(quint8 virtualKey);

// The Windows virtual-key code of a Qt key, for the keys a terminal sends; none for the others.
[[nodiscard]] std::optional<quint8> windowsVirtualKey(int qtKey);

// The terminal's start on its freshly opened port: clear the buffers, reset the module by an
// RTS pulse and give it time to settle, telling the log each step. Empty on success.
[[nodiscard]] QString initialiseModuleTerminal(const PortStreamContext &context);

}  // namespace kavdex
