/*
 * Checks the port-list helpers. portChoices turns port entries into unique, naturally sorted
 * choices, adds the virtual module "sim" and gives each choice a tooltip. firstSerialAdapter picks
 * the default port. withStableNames adds entries for serial/by-id links found in a directory.
 * portListNeedsRefresh and comparePortNames decide when the list is rebuilt and in what order
 * names sort. StableNames builds its own device directory with relative by-id links, so those
 * tests read only files they created.
 */
#include "link/PortList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

namespace kavdex {
namespace {

QStringList names(const std::vector<PortChoice> &choices)
{
    QStringList out;
    for (const PortChoice &choice : choices)
        out << choice.name;
    return out;
}

PortEntry named(const QString &name)
{
    // Only the name is set; the other six fields stay empty.
    return PortEntry{name, {}, {}, {}, {}, {}, {}};
}

TEST(PortChoices, EachNameOnceSortedWithTheVirtualModule)
{
    const std::vector<PortEntry> ports = {named("COM10"), named("COM3"), named("ttyUSB1"), named("COM3"),
                                          named("COM2"),  named(""),     named("ttyS0"),   named("ttyUSB10")};
    // The duplicate COM3 and the empty name are dropped, "sim" is added, and numbers sort by
    // value, so COM10 follows COM3.
    EXPECT_EQ(names(portChoices(ports)), (QStringList{"COM2", "COM3", "COM10", "sim", "ttyS0", "ttyUSB1", "ttyUSB10"}));
}

PortEntry usbAdapter(const QString &name)
{
    PortEntry port = named(name);
    // Setting a vendor and product id makes the entry count as a USB adapter in the cases below.
    port.vendorId = 0x0403;
    port.productId = 0x6001;
    return port;
}

TEST(FirstSerialAdapter, AUsbAdapterBeforeTheBuiltInPortsAndInNaturalOrder)
{
    const struct {
        const char *name;
        std::vector<PortEntry> ports;
        std::optional<QString> chosen;
    } cases[] = {
        {"usb first", {named("ttyS0"), usbAdapter("ttyUSB10"), named("ttyS1"), usbAdapter("ttyUSB2")}, "ttyUSB2"},
        {"acm counts as usb", {named("ttyS0"), usbAdapter("ttyACM0")}, "ttyACM0"},
        {"built-in only", {named("ttyS10"), named("ttyS4"), named("")}, "ttyS4"},
        {"none", {named("")}, std::nullopt},
    };
    // USB adapters win over built-in ports and are taken in natural order, so ttyUSB2 comes before
    // ttyUSB10. Without one, the lowest built-in port is chosen, and an entry with an empty name
    // is never picked.
    for (const auto &c : cases) {
        const std::optional<PortEntry> chosen = firstSerialAdapter(c.ports);
        EXPECT_EQ(chosen ? std::optional<QString>(chosen->name) : std::nullopt, c.chosen) << c.name;
    }
}

// A /dev of its own: two adapters, their stable names, one of them left over from an
// adapter that is gone.
class StableNames : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev.isValid());
        for (const char *device : {"ttyUSB0", "ttyUSB1", "other"}) {
            QFile file(dev.filePath(QLatin1String(device)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(dev.path()).mkpath(QStringLiteral("serial/by-id")));
        // The links point two levels up from serial/by-id to the device. The one to ttyUSB9 points
        // at a device that does not exist, and the one to other points at a port absent from the
        // adapter list.
        link("usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0", "ttyUSB1");
        link("usb-Prolific_USB-Serial_Controller-if00-port0", "ttyUSB9");
        link("usb-Other_Device-if00", "other");
    }
    void link(const char *name, const char *device)
    {
        ASSERT_TRUE(QFile::link(QStringLiteral("../../") + QLatin1String(device), byId(name)));
    }
    QString byId(const char *name) const { return dev.filePath(QStringLiteral("serial/by-id/") + QLatin1String(name)); }
    PortEntry adapter(const char *name) const
    {
        PortEntry port = usbAdapter(QLatin1String(name));
        port.systemLocation = dev.filePath(QLatin1String(name));
        port.manufacturer = QStringLiteral("FTDI");
        port.description = QStringLiteral("FT232R USB UART");
        return port;
    }

    QTemporaryDir dev;
};

TEST_F(StableNames, EachAdapterIsListedAlsoByItsStableNameWithMakerAndModel)
{
    const std::vector<PortEntry> ports =
        withStableNames({adapter("ttyUSB0"), adapter("ttyUSB1")}, dev.filePath(QStringLiteral("serial/by-id")));
    // Only ttyUSB1 has a matching link, so exactly one entry is appended after the two originals.
    ASSERT_EQ(ports.size(), 3u);
    const PortEntry &stable = ports.back();
    EXPECT_EQ(stable.name, byId("usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0"));
    // The stable entry keeps the stable name but takes its location from the device the link
    // points at.
    EXPECT_EQ(stable.systemLocation, dev.filePath(QStringLiteral("ttyUSB1")));
    const std::vector<PortChoice> choices = portChoices(ports);
    const auto listed = std::find_if(choices.begin(), choices.end(),
                                     [&](const PortChoice &choice) { return choice.name == stable.name; });
    ASSERT_NE(listed, choices.end());
    EXPECT_TRUE(listed->tooltip.contains(QStringLiteral("Producent: FTDI")));
    EXPECT_TRUE(listed->tooltip.contains(QStringLiteral("Opis: FT232R USB UART")));
    EXPECT_TRUE(listed->tooltip.contains(QStringLiteral("Nazwa stała")));
    // The original ttyUSB0 entry carries no stable-name mark.
    EXPECT_FALSE(portTooltip(ports.front()).contains(QStringLiteral("Nazwa stała")));
}

TEST_F(StableNames, NoDirectoryNoAdditions)
{
    // A missing directory leaves the list unchanged.
    EXPECT_EQ(withStableNames({adapter("ttyUSB0")}, dev.filePath(QStringLiteral("missing"))).size(), 1u);
}

TEST(PortChoices, NoPortsLeavesOnlyTheVirtualModule)
{
    EXPECT_EQ(names(portChoices({})), QStringList{"sim"});
    // A real port named "sim" does not produce a second virtual module.
    EXPECT_EQ(names(portChoices({named("sim")})), QStringList{"sim"});
}

TEST(PortChoices, TooltipTellsTheAdapterApart)
{
    PortEntry adapter{"ttyUSB0",  "/dev/ttyUSB0",  "FT232R USB UART", "FTDI",
                      "A50285BI", quint16(0x0403), quint16(0x6001)};
    const auto choices = portChoices({adapter, named("ttyS0")});
    // Sorting puts sim first, then ttyS0, then ttyUSB0.
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[2].name, "ttyUSB0");
    EXPECT_EQ(choices[2].tooltip, QStringLiteral("Opis: FT232R USB UART\nProducent: FTDI\nUSB VID:PID: 0403:6001\n"
                                                 "Numer seryjny: A50285BI\nUrządzenie: /dev/ttyUSB0"));
    // An entry with no details gets a fixed placeholder tooltip.
    EXPECT_EQ(choices[1].tooltip, QStringLiteral("Brak opisu portu"));
    EXPECT_FALSE(choices[0].tooltip.isEmpty());
}

TEST(PortChoices, RefreshOnlyWhenTheCountChanges)
{
    const auto two = portChoices({named("COM1")});
    // portChoices of one port yields two entries once sim is added, so a stored count of 2 means
    // no refresh.
    EXPECT_FALSE(portListNeedsRefresh(2, two));
    // A port replaced by another keeps the count, and the list is kept.
    EXPECT_FALSE(portListNeedsRefresh(2, portChoices({named("COM7")})));
    // Only a changed count triggers a refresh: 3 against a stored 2 here, and 2 against a stored 0
    // below.
    EXPECT_TRUE(portListNeedsRefresh(2, portChoices({named("COM1"), named("COM4")})));
    EXPECT_TRUE(portListNeedsRefresh(0, two));
}

TEST(PortNameOrder, NumbersCompareByValue)
{
    EXPECT_LT(comparePortNames("COM2", "COM10"), 0);
    EXPECT_GT(comparePortNames("ttyUSB10", "ttyUSB9"), 0);
    EXPECT_LT(comparePortNames("COM1", "COM1a"), 0);
    EXPECT_EQ(comparePortNames("COM3", "COM3"), 0);
    // Leading zeros keep names distinct, even though the numbers otherwise compare by value.
    EXPECT_NE(comparePortNames("COM03", "COM3"), 0);
}

}  // namespace
}  // namespace kavdex
