#include "tools/ModuleTerminal.h"

#include "link/Port.h"
#include "link/PortStream.h"
#include "link/Ptl1Frame.h"

#include <Qt>

#include <array>
#include <utility>

namespace kavdex {

namespace {

constexpr quint8 kModemCommand = 6;
constexpr quint8 kModemParameter = 1;

// Keys whose Windows virtual-key code differs from their Qt code.
constexpr std::array<std::pair<int, quint8>, 19> kVirtualKeys{{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},     {Qt::Key_Return, 0x0D},   {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},      {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21},  {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},    {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},      {Qt::Key_Insert, 0x2D},  {Qt::Key_Delete, 0x2E},
}};

}  // namespace

QByteArray moduleTerminalKeyFrame(quint8 virtualKey)
{
    return Ptl1Frame::encode(Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeNoAnswer, 0, kModemCommand, kModemParameter, 0,
                                                1, QByteArray(1, static_cast<char>(virtualKey))));
}

std::optional<quint8> windowsVirtualKey(int qtKey)
{
    // Digits and letters share their codes; Qt gives letters in upper case as Windows does.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<quint8>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<quint8>(0x70 + qtKey - Qt::Key_F1);
    for (const auto &[key, code] : kVirtualKeys) {
        if (key == qtKey)
            return code;
    }
    return std::nullopt;
}

QString initialiseModuleTerminal(const PortStreamContext &context)
{
    Port &port = context.port;
    context.port.purge();
    context.note(QStringLiteral("Otwarto port ") + port.name());
    context.note(QStringLiteral("Proszę czekać, konfiguruję urządzenie..."));
    // A line without RTS (a pseudo-terminal) has no reset to give; the module is assumed running.
    port.setRts(true);
    if (!context.wait(2 * kModuleTerminalResetHalfMs))
        return {};
    port.setRts(false);
    port.purge();
    context.note(QStringLiteral("33"));
    if (!context.wait(kModuleTerminalSettleMs))
        return {};
    context.note(QStringLiteral("55"));
    return {};
}

}  // namespace kavdex
