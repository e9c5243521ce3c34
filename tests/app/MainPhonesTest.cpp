/*
 * Checks that the main window's phone buttons open the phone base and control number dialogs for
 * each family, and that data moves between the configuration, those dialogs and the virtual
 * module. The fixture wires both dialogs into every window it makes and gives the phone base
 * prompts. Those prompts collect error texts, ignore information and cancel file dialogs. Dialogs
 * are modal, so every check runs from a zero-delay timer posted before the click that opens them,
 * and ends by closing the dialog.
 */
#include "app/MainWindow.h"
#include "base/TickClock.h"
#include "link/CommunicationWindow.h"
#include "link/Port.h"
#include "link/SessionRunner.h"
#include "phones/ControlNumbersWindow.h"
#include "phones/PhoneBaseWindow.h"
#include "sim/SamplePhones.h"

#include "support/SessionCloser.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// The main window with the phone windows, as start-up wires them.
class MainPhonesTest : public testing::Test {
protected:
    MainPhonesTest() { options_.settings = SettingsFile(dir_.path(), dir_.filePath(QStringLiteral("user"))); }

    std::unique_ptr<MainWindow> makeWindow(int family)
    {
        auto window = std::make_unique<MainWindow>(options_);
        window->applyFamily(family);
        window->setPhoneBaseWindow(&phones_);
        window->setControlNumbersWindow(&controlNumbers_);
        PhonePrompts prompts;
        // Errors are collected so a test can fail with their text. Information boxes are dropped,
        // and the empty file name cancels any file dialog.
        prompts.error = [this](QWidget *, const QString &text) { errors_ << text; };
        prompts.information = [](QWidget *, const QString &) {};
        prompts.fileName = [](QWidget *, bool, const QString &, const QString &) { return QString(); };
        phones_.setPrompts(prompts);
        return window;
    }
    // Clicks the editor button and tells whether it opened the dialog modally.
    static bool opensModally(MainWindow &window, const char *button, QDialog &dialog)
    {
        auto *control = qobject_cast<QAbstractButton *>(window.editorWidget(QLatin1String(button)));
        // A missing widget, or one that is not a button, counts as not opening the dialog.
        if (!control)
            return false;
        bool modal = false;
        QTimer::singleShot(0, &dialog, [&] {
            modal = dialog.isVisible() && dialog.isModal();
            dialog.reject();
        });
        control->click();
        return modal;
    }

    QTemporaryDir dir_;
    StartOptions options_;
    PhoneBaseWindow phones_;
    ControlNumbersWindow controlNumbers_;
    QStringList errors_;
};

}  // namespace

TEST_F(MainPhonesTest, EveryFamilysPhoneButtonsOpenTheirWindows)
{
    auto standard = makeWindow(1);
    EXPECT_EQ(standard->editorWidget(QStringLiteral("ButtonManagePhones"))->property("text").toString(),
              QStringLiteral("Zarządzaj numerami"));
    EXPECT_EQ(standard->editorWidget(QStringLiteral("ButtonAddPhones"))->property("text").toString(),
              QStringLiteral("Dodatkowe numery sterujace"));
    // In family 1, both phone base buttons open the same phone base dialog and both control number
    // buttons open the same control number dialog.
    for (const char *button : {"ButtonManagePhones", "Button4kNumbers"})
        EXPECT_TRUE(opensModally(*standard, button, phones_)) << button;
    for (const char *button : {"ButtonAddPhones", "Button56numbers"})
        EXPECT_TRUE(opensModally(*standard, button, controlNumbers_)) << button;

    auto fendrik = makeWindow(2);
    EXPECT_EQ(fendrik->editorWidget(QStringLiteral("Button4kNumbers"))->property("text").toString(),
              QStringLiteral(">>> Zarządzaj 4000 numerów uprawnionych <<<"));
    EXPECT_TRUE(opensModally(*fendrik, "Button4kNumbers", phones_));
    EXPECT_TRUE(opensModally(*fendrik, "Button56numbers", controlNumbers_));

    auto telmo = makeWindow(4);
    EXPECT_TRUE(opensModally(*telmo, "ButtonAddPhones", controlNumbers_));
}

TEST_F(MainPhonesTest, ControlNumbersComeFromAndGoBackToTheConfiguration)
{
    auto window = makeWindow(1);
    // The fifth AddPhone field of the configuration. The dialog shows it in its field 5, and
    // "Store and close" writes the edited "500" back.
    const int fifth = window->model().id(QStringLiteral("AddPhone"), 5);
    window->model().setText(fifth, QStringLiteral("600700800"));
    QTimer::singleShot(0, &controlNumbers_, [&] {
        EXPECT_EQ(controlNumbers_.field(5)->text(), QStringLiteral("600700800"));
        controlNumbers_.field(5)->setText(QStringLiteral("500"));
        controlNumbers_.findChild<QPushButton *>(QStringLiteral("StoreCloseButton"))->click();
    });
    window->controlNumbersClicked();
    EXPECT_EQ(window->model().text(fifth), QStringLiteral("500"));
}

TEST_F(MainPhonesTest, ANumberChangedAndWrittenToTheVirtualModuleIsReadBackAndFound)
{
    options_.portOverride = QLatin1String(kVirtualPortName);
    auto window = makeWindow(1);
    CommunicationWindow comm(window.get());
    comm.runner().setClockFactory([] { return std::make_unique<ManualClock>(); });
    window->setCommunicationWindow(&comm);
    const SessionCloser closer(comm);

    auto *read = phones_.findChild<QPushButton *>(QStringLiteral("ReadDeviceButton"));
    auto *write = phones_.findChild<QPushButton *>(QStringLiteral("WriteDeviceButton"));
    PhoneTableModel &model = phones_.model();
    int occupiedAfterRead = 0;
    QString foundAfterReadBack;
    int foundRow = -1;
    QTimer::singleShot(0, &phones_, [&] {
        read->click();
        occupiedAfterRead = model.table().occupiedCount();
        // Row 7 is changed and written to the module, then cleared locally, so after the second
        // read only the module can supply "501777999".
        model.setData(model.index(7, PhoneTableModel::NumberColumn), QStringLiteral("501777999"));
        write->click();
        // Forget the edit here: only the module can give it back.
        model.setData(model.index(7, PhoneTableModel::NumberColumn), QString());
        read->click();
        // Typing part of the number must find exactly one match and select row 7.
        QTest::keyClicks(phones_.findChild<QLineEdit *>(QStringLiteral("SearchEdit")), QStringLiteral("501777"));
        foundAfterReadBack = phones_.findChild<QLabel *>(QStringLiteral("FoundLabel"))->text();
        foundRow = phones_.grid()->selectionModel()->selectedRows().value(0).row();
        phones_.reject();
    });
    window->managePhonesClicked();
    EXPECT_EQ(comm.sessionResult(), 1);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    // The first read must load every sample number and code.
    EXPECT_EQ(occupiedAfterRead, kSamplePhoneNumbers + kSamplePhoneCodes);
    EXPECT_EQ(foundAfterReadBack, QStringLiteral("1"));
    EXPECT_EQ(foundRow, 7);
    EXPECT_EQ(model.table().row(7).number, QStringLiteral("501777999"));
    // Row 8 was not touched and keeps its sample number, 600100000 + 8 × 137 = 600101096.
    EXPECT_EQ(model.table().row(8).number, QString::number(600100000 + 8 * 137));
}
