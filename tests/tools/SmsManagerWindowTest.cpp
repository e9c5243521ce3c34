/*
 * Tests the SMS configuration window. Its rows pair a name with a message, and a row with an empty
 * message acts as a heading. Clicking a row shows it in the label and edit field; double-clicking
 * or the send button emits sendRequested. Showing the window resets it and closing is reported.
 */
#include "tools/SmsManagerWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace kavdex {
namespace {

const QString kLengthLabel = QStringLiteral("               [ Dlugosc SMS do wyslania : %1 ]");

class SmsManagerWindowTest : public ::testing::Test {
protected:
    // Row 0 is a heading, row 1 holds a 14-character message and row 2 a 200-character one, longer
    // than kMessageLimit.
    SmsManagerWindowTest()
    {
        window.setRows({{QStringLiteral("[ GRUPA: WEJŚCIA ]"), {}},
                        {QStringLiteral("Numer obiektu"), QStringLiteral("*PBABJDBDDDFDH")},
                        {QStringLiteral("Długi"), QString(200, QLatin1Char('A'))}});
    }
    QLabel *label() { return window.findChild<QLabel *>(QStringLiteral("parameterLabel")); }
    QLineEdit *field() { return window.findChild<QLineEdit *>(QStringLiteral("messageEdit")); }
    QTableWidget *grid() { return window.findChild<QTableWidget *>(QStringLiteral("SMSGrid")); }

    SmsManagerWindow window;
    // Declared after window, so the spy is built on a window that already exists; members
    // initialize in declaration order.
    QSignalSpy sends{&window, &SmsManagerWindow::sendRequested};
};

TEST_F(SmsManagerWindowTest, ClickShowsTheLengthAndHeadingsEmptyTheField)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wysylanie konfiguracji przy pomocy SMS"));
    window.rowClicked(1);
    // The label gives the row's name followed by its message length, 14 here.
    EXPECT_EQ(label()->text(), QStringLiteral("Numer obiektu") + kLengthLabel.arg(14));
    EXPECT_EQ(field()->text(), QStringLiteral("*PBABJDBDDDFDH"));
    window.rowClicked(0);
    EXPECT_TRUE(label()->text().isEmpty());
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_TRUE(sends.isEmpty());
}

TEST_F(SmsManagerWindowTest, DoubleClickSendsTheRowAndAHeadingSendsNothing)
{
    window.rowDoubleClicked(0);
    EXPECT_TRUE(sends.isEmpty());
    window.rowDoubleClicked(1);
    ASSERT_EQ(sends.size(), 1);
    EXPECT_EQ(sends.first().first().toString(), QStringLiteral("*PBABJDBDDDFDH"));
    // After a send, the label keeps only the row's name, without the length.
    EXPECT_EQ(label()->text(), QStringLiteral("Numer obiektu"));
}

TEST_F(SmsManagerWindowTest, TheEditedTextIsSentNotTheListEntry)
{
    window.show();
    window.rowClicked(1);
    field()->setFocus();
    // selectAll makes the typed "*A1" replace the text taken from row 1.
    field()->selectAll();
    QTest::keyClicks(field(), QStringLiteral("*A1"));
    window.sendClicked();
    ASSERT_EQ(sends.size(), 1);
    EXPECT_EQ(sends.first().first().toString(), QStringLiteral("*A1"));
}

TEST_F(SmsManagerWindowTest, TypingStopsAt170ButALongerEntryIsPlacedWhole)
{
    window.show();
    field()->setFocus();
    QTest::keyClicks(field(), QString(175, QLatin1Char('x')));
    EXPECT_EQ(field()->text().size(), SmsManagerWindow::kMessageLimit);

    window.rowClicked(2);
    EXPECT_EQ(field()->text().size(), 200);
    EXPECT_TRUE(label()->text().endsWith(kLengthLabel.arg(200)));
    field()->end(false);
    QTest::keyClicks(field(), QStringLiteral("yy"));
    // At or above the limit, typed characters are refused, so the 200-character entry stays whole;
    // Backspace brings it to 199, still above 170, so the next "yy" is refused too.
    EXPECT_EQ(field()->text().size(), 200);
    QTest::keyClick(field(), Qt::Key_Backspace);
    QTest::keyClicks(field(), QStringLiteral("yy"));
    EXPECT_EQ(field()->text().size(), 199);
}

TEST_F(SmsManagerWindowTest, ShowingEmptiesTheFieldAndClosingIsReported)
{
    window.rowClicked(1);
    QSignalSpy closed(&window, &SmsManagerWindow::closed);
    window.show();
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_TRUE(label()->text().isEmpty());
    EXPECT_EQ(grid()->rowCount(), 3);
    // Closing through reject must emit closed exactly once.
    window.reject();
    EXPECT_EQ(closed.size(), 1);
}

}  // namespace
}  // namespace kavdex
