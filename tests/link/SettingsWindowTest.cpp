/*
 * Exercises the port settings dialog through its named child widgets, an injected port lister and
 * a message sink. The tests check what the dialog lists, what Save writes to a settings file in a
 * temporary directory, and what Cancel and closing undo. The fixture's lister returns its ports
 * vector on every call, so a test can change that vector and ask the window to refresh. Saved
 * settings are read back by building a new SettingsFile on the same directory.
 */
#include "link/SettingsWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavdex {
namespace {

// Builds an entry whose device path is /dev/ followed by the name, with the remaining fields left
// empty.
PortEntry port(const QString &name, const QString &description = {})
{
    return PortEntry{name, QStringLiteral("/dev/") + name, description, {}, {}, {}, {}};
}

class SettingsWindowTest : public ::testing::Test {
protected:
    SettingsWindowTest()
    {
        window.setMessageSink([this](bool isError, const QString &text) {
            messages << (isError ? QStringLiteral("error: ") : QStringLiteral("info: ")) + text;
        });
        // The second argument is the reverse-reset flag that Save later stores and emits; here it
        // starts false.
        window.setCurrent(QStringLiteral("COM1"), false);
    }

    template <typename T>
    T *child(const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QListWidget *list() { return child<QListWidget>("ListBoxPorts"); }
    QLabel *label() { return child<QLabel>("LabelComPort"); }

    QTemporaryDir dir;
    // Holds a duplicate ttyS0 and puts ttyUSB10 before ttyUSB2, so the listing shows both
    // de-duplication and numeric ordering.
    std::vector<PortEntry> ports{port("ttyUSB10"), port("ttyS0"), port("ttyUSB2", "FT232R USB UART"), port("ttyS0")};
    // dir must be declared before window because the settings file is built from its path. The
    // lister captures this and reads ports at each call.
    SettingsWindow window{SettingsFile(dir.path(), {}), nullptr, [this] { return ports; }};
    QStringList messages;
};

TEST_F(SettingsWindowTest, ListsEachPortOnceSortedWithTheVirtualModule)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ustawienia"));
    EXPECT_EQ(child<QGroupBox>("GroupBox1")->title(), QStringLiteral(" Ustawienia komunikacji "));
    // "sim" comes first although the lister never returns it. ttyS0 appears once, and ttyUSB2
    // comes before ttyUSB10.
    EXPECT_EQ(window.listedPorts(), (QStringList{"sim", "ttyS0", "ttyUSB2", "ttyUSB10"}));
    // Row 2 is ttyUSB2, the one entry with a description, and that description must reach its
    // tooltip.
    EXPECT_TRUE(list()->item(2)->toolTip().contains(QStringLiteral("FT232R USB UART")));
    // The label shows the current port even though COM1 is not in the list.
    EXPECT_EQ(label()->text(), QStringLiteral("COM1"));
    EXPECT_TRUE(child<QCheckBox>("cbReverseReset")->isHidden());
    EXPECT_EQ(child<QPushButton>("SaveButton")->text(), QStringLiteral("Zapisz &ustawienia"));
    EXPECT_EQ(child<QPushButton>("CancelButton")->text(), QStringLiteral("&Anuluj"));
}

TEST_F(SettingsWindowTest, SaveWritesTheClickedPortAndTellsTheOwner)
{
    QSignalSpy chosen(&window, &SettingsWindow::settingsChosen);
    // Sets the reverse-reset flag to true, so the stored and emitted values below can be told
    // apart from the default.
    window.setCurrent(QStringLiteral("COM1"), true);
    Q_EMIT list()->itemClicked(list()->item(2));
    EXPECT_EQ(label()->text(), QStringLiteral("ttyUSB2"));
    child<QPushButton>("SaveButton")->click();

    // A fresh SettingsFile on the same directory reads back what Save wrote to disk.
    const SettingsFile stored(dir.path(), {});
    EXPECT_EQ(stored.portName(), QStringLiteral("ttyUSB2"));
    EXPECT_TRUE(stored.storedReverseReset());
    ASSERT_EQ(chosen.size(), 1);
    // The signal carries the port name first and the reverse-reset flag second.
    EXPECT_EQ(chosen[0][0].toString(), QStringLiteral("ttyUSB2"));
    EXPECT_TRUE(chosen[0][1].toBool());
    EXPECT_EQ(messages, QStringList{"info: Konfiguracja zapisana"});
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(SettingsWindow, AStableNameIsStoredAsChosen)
{
    QTemporaryDir dir;
    // A by-id name whose entry points at the same /dev/ttyUSB2 device as the first entry.
    const QString stable = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0");
    const std::vector<PortEntry> ports{port("ttyUSB2", "FT232R USB UART"), PortEntry{stable,
                                                                                     QStringLiteral("/dev/ttyUSB2"),
                                                                                     QStringLiteral("FT232R USB UART"),
                                                                                     QStringLiteral("FTDI"),
                                                                                     {},
                                                                                     {},
                                                                                     {}}};
    SettingsWindow window(SettingsFile(dir.path(), {}), nullptr, [&ports] { return ports; });
    window.setMessageSink([](bool, const QString &) {});
    auto *list = window.findChild<QListWidget *>(QStringLiteral("ListBoxPorts"));
    const QList<QListWidgetItem *> items = list->findItems(stable, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    Q_EMIT list->itemClicked(items.front());
    window.findChild<QPushButton *>(QStringLiteral("SaveButton"))->click();
    // The stored name is the by-id name that was clicked, not the device path behind it.
    EXPECT_EQ(SettingsFile(dir.path(), {}).portName(), stable);
}

TEST(SettingsWindow, UnwritableFileIsReportedWithItsPath)
{
    QTemporaryDir dir;
    // A regular file is passed as the settings directory, so writing the settings file inside it
    // fails.
    const QString notADirectory = dir.filePath(QStringLiteral("file"));
    QFile file(notADirectory);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SettingsWindow window(SettingsFile(notADirectory, {}), nullptr, [] { return std::vector<PortEntry>{}; });
    QStringList messages;
    window.setMessageSink(
        [&](bool isError, const QString &text) { messages << (isError ? "error: " : "info: ") + text; });
    QSignalSpy chosen(&window, &SettingsWindow::settingsChosen);
    window.setCurrent(QStringLiteral("COM4"), false);
    // No ports at all: the list holds only the virtual module and the label keeps the name.
    EXPECT_EQ(window.listedPorts(), QStringList{"sim"});
    window.findChild<QPushButton *>(QStringLiteral("SaveButton"))->click();
    EXPECT_EQ(messages, QStringList{"error: Błąd zapisu konfiguracji na dysku: "
                                    + QDir(notADirectory).filePath(QStringLiteral("KAVDEX2.INI"))});
    // The write failure is reported, yet the choice is still emitted once and the dialog is still
    // accepted.
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(SettingsWindowTest, CancelRestoresThePortOfTheShowAndClosingEmptiesTheList)
{
    QSignalSpy chosen(&window, &SettingsWindow::settingsChosen);
    window.show();
    Q_EMIT list()->itemClicked(list()->item(0));
    // Clicking a row moves the label to it before anything is saved.
    EXPECT_EQ(label()->text(), QStringLiteral("sim"));
    child<QPushButton>("CancelButton")->click();
    // Cancel puts back the port the dialog was shown with, empties the list, emits nothing and
    // writes no file.
    EXPECT_EQ(label()->text(), QStringLiteral("COM1"));
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(window.listedPorts().isEmpty());
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("KAVDEX2.INI"))));

    window.show();
    // Showing the dialog again relists the ports: sim plus the three distinct ones.
    EXPECT_EQ(window.listedPorts().size(), 4);
    window.close();
}

TEST_F(SettingsWindowTest, RefreshFollowsTheNumberOfPorts)
{
    ports.push_back(port("ttyACM0"));
    window.refreshStatusPanels();
    EXPECT_EQ(window.listedPorts(), (QStringList{"sim", "ttyACM0", "ttyS0", "ttyUSB2", "ttyUSB10"}));
    // Replaced without a change in the count: the list stays as it was.
    ports.back() = port("ttyACM1");
    window.refreshStatusPanels();
    // ttyACM0 is still listed although the lister now returns ttyACM1 in its place.
    EXPECT_TRUE(window.listedPorts().contains(QStringLiteral("ttyACM0")));
    ports.pop_back();
    window.refreshStatusPanels();
    // Removing the entry changes the count, so the list is rebuilt to four entries.
    EXPECT_EQ(window.listedPorts().size(), 4);
}

}  // namespace
}  // namespace kavdex
