/*
 * Collects the serial ports Qt reports and adds an entry for each stable by-id link that resolves
 * to one of them. It then turns the list into de-duplicated, sorted choices with tooltips for the
 * settings window. All sorting goes through comparePortNames, a natural order that compares digit
 * runs by value and other runs without regard to case. firstSerialAdapter picks the default port
 * from the same entries.
 */
#include "link/PortList.h"

#include "link/Port.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace kavdex {

namespace {

// Four upper-case hex digits, zero-padded, so 0x403 gives "0403".
QString hex4(quint16 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// Splits at the borders between digits and other characters.
qsizetype chunkEnd(const QString &text, qsizetype from)
{
    // from must lie inside the text. The run ends at the first character that differs in being a
    // digit, so in "ttyUSB10" a run starting at 6 ends at 8.
    const bool digits = text.at(from).isDigit();
    qsizetype end = from;
    while (end < text.size() && text.at(end).isDigit() == digits)
        ++end;
    return end;
}

// Compares two digit runs by value without converting them, so any length works. Leading zeros are
// stripped down to one digit, the longer run is then larger, and runs of equal length compare
// character by character. "007" against "10" becomes "7" against "10" and gives -1.
int compareNumbers(QStringView a, QStringView b)
{
    while (a.size() > 1 && a.front() == QLatin1Char('0'))
        a = a.mid(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0'))
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

}  // namespace

std::vector<PortEntry> systemPorts()
{
    std::vector<PortEntry> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortEntry entry;
        entry.name = info.portName();
        entry.systemLocation = info.systemLocation();
        entry.description = info.description();
        entry.manufacturer = info.manufacturer();
        entry.serialNumber = info.serialNumber();
        if (info.hasVendorIdentifier())
            entry.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            entry.productId = info.productIdentifier();
        ports.push_back(entry);
    }
    return withStableNames(std::move(ports), QString::fromLatin1(kStableNamesDir));
}

std::vector<PortEntry> withStableNames(std::vector<PortEntry> ports, const QString &stableNamesDir)
{
    // Links are read in name order, so stable entries are appended in that order; only symbolic
    // links are used.
    const QFileInfoList links = QDir(stableNamesDir).entryInfoList(QDir::System | QDir::Files, QDir::Name);
    // Taken before the loop, so the stable entries appended below are never matched against later
    // links.
    const qsizetype count = static_cast<qsizetype>(ports.size());
    for (const QFileInfo &link : links) {
        if (!link.isSymLink())
            continue;
        const QString target = link.canonicalFilePath();
        for (qsizetype i = 0; i < count; ++i) {
            const PortEntry &port = ports[static_cast<size_t>(i)];
            // Both sides are resolved, so a link and a device meet even through further links. A
            // link that resolves to nothing is skipped, and only the first matching port gets an
            // entry.
            if (!target.isEmpty() && QFileInfo(port.systemLocation).canonicalFilePath() == target) {
                PortEntry stable = port;
                stable.name = link.absoluteFilePath();
                ports.push_back(stable);
                break;
            }
        }
    }
    return ports;
}

QString portTooltip(const PortEntry &port)
{
    QStringList lines;
    if (!port.description.isEmpty())
        lines << QStringLiteral("Opis: ") + port.description;
    if (!port.manufacturer.isEmpty())
        lines << QStringLiteral("Producent: ") + port.manufacturer;
    if (port.vendorId || port.productId) {
        lines << QStringLiteral("USB VID:PID: ") + (port.vendorId ? hex4(*port.vendorId) : QStringLiteral("?"))
                     + QLatin1Char(':') + (port.productId ? hex4(*port.productId) : QStringLiteral("?"));
    }
    if (!port.serialNumber.isEmpty())
        lines << QStringLiteral("Numer seryjny: ") + port.serialNumber;
    if (!port.systemLocation.isEmpty())
        lines << QStringLiteral("Urządzenie: ") + port.systemLocation;
    // An entry named by an absolute path other than its device, as withStableNames makes them,
    // gets the stable-name line.
    if (port.name.startsWith(QLatin1Char('/')) && port.name != port.systemLocation)
        lines << QStringLiteral("Nazwa stała: zostaje ta sama, gdy przejściówka po ponownym podłączeniu "
                                "dostanie inny numer");
    if (lines.isEmpty())
        lines << QStringLiteral("Brak opisu portu");
    return lines.join(QLatin1Char('\n'));
}

int comparePortNames(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    // Walks both names chunk by chunk: digit runs on both sides compare by value, anything else
    // compares case-insensitively. So "COM2" comes before "COM10": after the equal "COM", 2 is
    // less than 10.
    while (i < a.size() && j < b.size()) {
        const qsizetype endA = chunkEnd(a, i);
        const qsizetype endB = chunkEnd(b, j);
        const QStringView chunkA = QStringView(a).mid(i, endA - i);
        const QStringView chunkB = QStringView(b).mid(j, endB - j);
        const bool numeric = chunkA.front().isDigit() && chunkB.front().isDigit();
        const int order = numeric ? compareNumbers(chunkA, chunkB) : chunkA.compare(chunkB, Qt::CaseInsensitive);
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    // When every chunk so far is equal, the name with chunks left is larger ("ttyS" before
    // "ttyS0"). If both ran out, the plain comparison still orders names that differ only in case
    // or in leading zeros.
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return a.compare(b);
}

std::vector<PortChoice> portChoices(const std::vector<PortEntry> &ports)
{
    std::vector<PortChoice> choices;
    // A linear search by name: the first entry of each name is kept with its tooltip, and later
    // entries of that name are dropped.
    const auto listed = [&choices](const QString &name) {
        return std::any_of(choices.begin(), choices.end(),
                           [&name](const PortChoice &choice) { return choice.name == name; });
    };
    for (const PortEntry &port : ports) {
        if (!port.name.isEmpty() && !listed(port.name))
            choices.push_back({port.name, portTooltip(port)});
    }
    const QString simName = QString::fromLatin1(kVirtualPortName);
    // The virtual module is offered even on a machine without serial ports; a port that already
    // has this name keeps its own tooltip.
    if (!listed(simName))
        choices.push_back({simName, QStringLiteral("Moduł wirtualny wbudowany w program (próby bez urządzenia)")});
    std::sort(choices.begin(), choices.end(),
              [](const PortChoice &a, const PortChoice &b) { return comparePortNames(a.name, b.name) < 0; });
    return choices;
}

std::optional<PortEntry> firstSerialAdapter(std::vector<PortEntry> ports)
{
    // Nameless entries are removed first, so the result never has an empty name.
    std::erase_if(ports, [](const PortEntry &port) { return port.name.isEmpty(); });
    if (ports.empty())
        return std::nullopt;
    // A programming cable is a USB adapter; the built-in ports a PC lists often lead nowhere.
    std::sort(ports.begin(), ports.end(), [](const PortEntry &a, const PortEntry &b) {
        // Entries with a vendor ID sort before those without; within each group, natural name
        // order decides.
        if (a.vendorId.has_value() != b.vendorId.has_value())
            return a.vendorId.has_value();
        return comparePortNames(a.name, b.name) < 0;
    });
    return ports.front();
}

bool portListNeedsRefresh(qsizetype shownCount, const std::vector<PortChoice> &fresh)
{
    // Only the count is compared, so a port replaced by another of a different name leaves the
    // shown list as it is.
    return shownCount != static_cast<qsizetype>(fresh.size());
}

}  // namespace kavdex
