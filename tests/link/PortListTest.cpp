#include "link/PortList.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kavdex {
namespace {

QStringList names(const std::vector<PortChoice> &choices)
{
    QStringList out;
    for (const PortChoice &choice : choices)
        out << choice.name;
    return out;
}

PortEntry named(const QString &name) { return PortEntry{name, {}, {}, {}, {}, {}, {}}; }

TEST(PortChoices, EachNameOnceSortedWithTheVirtualModule)
{
    const std::vector<PortEntry> ports = {named("COM10"), named("COM3"), named("ttyUSB1"), named("COM3"),
                                          named("COM2"),  named(""),     named("ttyS0"),   named("ttyUSB10")};
    EXPECT_EQ(names(portChoices(ports)),
              (QStringList{"COM2", "COM3", "COM10", "sim", "ttyS0", "ttyUSB1", "ttyUSB10"}));
}

PortEntry usbAdapter(const QString &name)
{
    PortEntry port = named(name);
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
    for (const auto &c : cases) {
        const std::optional<PortEntry> chosen = firstSerialAdapter(c.ports);
        EXPECT_EQ(chosen ? std::optional<QString>(chosen->name) : std::nullopt, c.chosen) << c.name;
    }
}

TEST(PortChoices, NoPortsLeavesOnlyTheVirtualModule)
{
    EXPECT_EQ(names(portChoices({})), QStringList{"sim"});
    EXPECT_EQ(names(portChoices({named("sim")})), QStringList{"sim"});
}

TEST(PortChoices, TooltipTellsTheAdapterApart)
{
    PortEntry adapter{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A50285BI", quint16(0x0403),
                      quint16(0x6001)};
    const auto choices = portChoices({adapter, named("ttyS0")});
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[2].name, "ttyUSB0");
    EXPECT_EQ(choices[2].tooltip, QStringLiteral("Opis: FT232R USB UART\nProducent: FTDI\nUSB VID:PID: 0403:6001\n"
                                                 "Numer seryjny: A50285BI\nUrządzenie: /dev/ttyUSB0"));
    EXPECT_EQ(choices[1].tooltip, QStringLiteral("Brak opisu portu"));
    EXPECT_FALSE(choices[0].tooltip.isEmpty());
}

TEST(PortChoices, RefreshOnlyWhenTheCountChanges)
{
    const auto two = portChoices({named("COM1")});
    EXPECT_FALSE(portListNeedsRefresh(2, two));
    // A port replaced by another keeps the count, and the list is kept.
    EXPECT_FALSE(portListNeedsRefresh(2, portChoices({named("COM7")})));
    EXPECT_TRUE(portListNeedsRefresh(2, portChoices({named("COM1"), named("COM4")})));
    EXPECT_TRUE(portListNeedsRefresh(0, two));
}

TEST(PortNameOrder, NumbersCompareByValue)
{
    EXPECT_LT(comparePortNames("COM2", "COM10"), 0);
    EXPECT_GT(comparePortNames("ttyUSB10", "ttyUSB9"), 0);
    EXPECT_LT(comparePortNames("COM1", "COM1a"), 0);
    EXPECT_EQ(comparePortNames("COM3", "COM3"), 0);
    EXPECT_NE(comparePortNames("COM03", "COM3"), 0);
}

}  // namespace
}  // namespace kavdex
