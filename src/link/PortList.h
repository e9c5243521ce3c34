#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace kavdex {

// What the system tells about one serial port.
struct PortEntry {
    QString name;
    QString systemLocation;
    QString description;
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
};

// One entry of the settings window's port list, with the tooltip that lets a technician
// tell the programming adapter from the other ports.
struct PortChoice {
    QString name;
    QString tooltip;
};

// Where Linux names each USB serial adapter by its maker, model and serial number, a name
// that stays when the adapter comes back as another ttyUSBn.
inline constexpr char kStableNamesDir[] = "/dev/serial/by-id";

// The system's ports, each adapter also under its stable name.
[[nodiscard]] std::vector<PortEntry> systemPorts();
// The ports plus one entry per stable name in the directory that leads to one of them: named
// by the link's path, the rest as its port.
[[nodiscard]] std::vector<PortEntry> withStableNames(std::vector<PortEntry> ports, const QString &stableNamesDir);

// The ports plus the virtual module, each name once, sorted with numbers in their
// numeric order (COM2 before COM10).
[[nodiscard]] std::vector<PortChoice> portChoices(const std::vector<PortEntry> &ports);
[[nodiscard]] QString portTooltip(const PortEntry &port);
// The port to use when none is named: the first USB serial adapter, else the first port,
// in the natural order of their names; nothing on a machine without serial ports.
[[nodiscard]] std::optional<PortEntry> firstSerialAdapter(std::vector<PortEntry> ports);

// Natural order of port names; negative, zero or positive.
[[nodiscard]] int comparePortNames(const QString &a, const QString &b);

// The list on screen is replaced only when the number of ports changed.
[[nodiscard]] bool portListNeedsRefresh(qsizetype shownCount, const std::vector<PortChoice> &fresh);

}  // namespace kavdex
