/*
 * Tests the firmware, counters and rate parts of the transfer windows without a device. Each form
 * is built over a CommunicationWindow that these tests never open. Files reach the firmware window
 * through an injected chooser or through openFile. Counter values go in through showCounters and
 * come back through counters. isCounterText and TransferRate are checked with direct inputs.
 */
#include "link/CommunicationWindow.h"
#include "link/CounterTransfer.h"
#include "link/CountersWindow.h"
#include "link/FirmwareWindow.h"
#include "link/TransferRate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kavdex {
namespace {

class FirmwareWindowTest : public ::testing::Test {
protected:
    [[nodiscard]] QStringList logLines() const
    {
        // Splits the log memo's whole text into lines, so tests can compare it line by line.
        return form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText().split(QLatin1Char('\n'));
    }
    [[nodiscard]] bool uploadEnabled() const
    {
        return form.findChild<QPushButton *>(QStringLiteral("UploadButton"))->isEnabled();
    }

    CommunicationWindow comm;
    // Declared after comm because the form is built on it.
    FirmwareWindow form{comm};
};

TEST_F(FirmwareWindowTest, AFileForAKnownPlatformCanBeUploaded)
{
    form.show();
    EXPECT_FALSE(uploadEnabled());
    // An injected chooser lets the Open button run without a file dialog.
    form.setFileChooser([] { return QStringLiteral("/fw/LUPO_v03.05_1200_09.bin"); });
    form.findChild<QPushButton *>(QStringLiteral("OpenButton"))->click();
    EXPECT_EQ(logLines(), (QStringList{QStringLiteral("Wybrany plik z oprogramowanie urządzenia:"),
                                       QStringLiteral("/fw/LUPO_v03.05_1200_09.bin"),
                                       QStringLiteral("Wersja firmware    : 03.05 f09"),
                                       QStringLiteral("Platforma docelowa : 120 - LUPO-CID&4/2")}));
    EXPECT_TRUE(uploadEnabled());
    EXPECT_EQ(form.source().target.platform, 120);

    // Shown again, the window offers the kept file.
    form.hide();
    form.show();
    // On showing again the log is rewritten to two lines for the kept file, and upload stays
    // enabled.
    EXPECT_EQ(logLines().size(), 2);
    EXPECT_TRUE(uploadEnabled());
}

TEST_F(FirmwareWindowTest, AFileForNoKnownPlatformIsMarkedAndCannotSlipThrough)
{
    form.show();
    form.openFile(QStringLiteral("LUPO_v03.05_1200_09.bin"));
    // The unknown file is opened after a known one, so the enabled button below is left over from
    // the first file.
    form.openFile(QStringLiteral("Other_010203.bin"));
    EXPECT_EQ(logLines().mid(logLines().size() - 2),
              (QStringList{QStringLiteral("Platforma docelowa : -1"), QStringLiteral("Błąd: zły plik firmare !")}));
    // The button stays as it was, but the upload's platform match now refuses the file.
    EXPECT_TRUE(uploadEnabled());
    EXPECT_EQ(form.source().target.platform, -1);
}

TEST_F(FirmwareWindowTest, AFileNameWithoutAVersionShowsAQuestionMark)
{
    form.show();
    form.openFile(QStringLiteral("/home/user/firmware.bin"));
    EXPECT_TRUE(logLines().contains(QStringLiteral("Wersja firmware    : ?"))) << logLines().join(u'\n').toStdString();
}

TEST_F(FirmwareWindowTest, HelpIsOfferedOnlyOnceThereIsHelpToShow)
{
    auto *help = form.findChild<QPushButton *>(QStringLiteral("HelpButton"));
    // The button stays disabled, though it already has a tooltip, until a help callback is set.
    EXPECT_FALSE(help->isEnabled());
    EXPECT_FALSE(help->toolTip().isEmpty());
    int shown = 0;
    form.setHelp([&shown] { ++shown; });
    ASSERT_TRUE(help->isEnabled());
    help->click();
    EXPECT_EQ(shown, 1);
}

TEST(CounterForm, ShowsAndHandsBackTheFiveEdits)
{
    CommunicationWindow comm;
    CountersWindow form(comm);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Liczniki wejsc"));
    const std::array<QString, kCounterCount> values{QStringLiteral("0"), QStringLiteral("4294967295"),
                                                    QStringLiteral("3"), QStringLiteral("x"), QStringLiteral("5")};
    form.showCounters(values);
    // showCounters and counters hand the texts back as given, including "x"; they are checked only
    // on Save.
    EXPECT_EQ(form.counters(), values);
    EXPECT_NE(form.findChild<QPushButton *>(QStringLiteral("SaveButton")), nullptr);
}

TEST(CounterForm, TakesDigitsOnlyAndRefusesANonNumberBeforeAnySession)
{
    CommunicationWindow comm;
    CountersWindow form(comm);
    auto *first = form.findChild<QLineEdit *>(QStringLiteral("EditCounter1"));
    ASSERT_NE(first, nullptr);
    first->clear();
    // Non-digits are dropped as they are typed.
    QTest::keyClicks(first, QStringLiteral("12a3-4"));
    EXPECT_EQ(first->text(), QStringLiteral("1234"));

    // The third value is one above 4294967295, the largest value a counter holds.
    form.showCounters({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4294967296"), QStringLiteral("4"),
                       QStringLiteral("5")});
    // A session would open the modal communication window; the refusal comes first.
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("SaveButton")), Qt::LeftButton);
    EXPECT_FALSE(comm.isVisible());
    // The error label names the refused input by its number counted from 1.
    EXPECT_TRUE(form.findChild<QLabel *>(QStringLiteral("CounterErrorLabel"))
                    ->text()
                    .startsWith(QStringLiteral("Wejscie 3: ")));
}

TEST(CounterText, IsADecimalNumberACounterHolds)
{
    // Valid text is one to ten decimal digits with a value of at most 4294967295. Leading zeros
    // are allowed; signs, blanks and exponents are not.
    for (const char *good : {"0", "7", "4294967295", "0000000001"})
        EXPECT_TRUE(isCounterText(QLatin1String(good))) << good;
    for (const char *bad : {"", "4294967296", "-1", "+1", " 1", "1 ", "x", "12345678901", "1e3"})
        EXPECT_FALSE(isCounterText(QLatin1String(bad))) << bad;
}

TEST(TransferRate, CountsFromTheFirstReportAndEstimatesTheRest)
{
    TransferRate rate;
    // A report of zero bytes gives no text.
    EXPECT_EQ(rate.text(0, 0, 0), QString());
    // Worked example: this report of 1000 of 11000 bytes at 500 ms is the baseline. At 1500 ms
    // with 6000 done, 5000 bytes in 1000 ms give 5000 B/s, and the 5000 bytes left take 1 s. At
    // 2500 ms the same 5000 bytes over 2000 ms give 2500 B/s and 2 s left.
    EXPECT_EQ(rate.text(1000, 11000, 500), QString());
    EXPECT_EQ(rate.text(6000, 11000, 1500), QStringLiteral("5000 B/s, pozostało 1 s"));
    EXPECT_EQ(rate.text(6000, 11000, 2500), QStringLiteral("2500 B/s, pozostało 2 s"));
    // A new transfer starting from zero starts the rate again.
    EXPECT_EQ(rate.text(0, 500, 3000), QString());
}

}  // namespace
}  // namespace kavdex
