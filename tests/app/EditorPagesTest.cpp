/*
 * Drives MainWindow's editor pages with real key and mouse events and checks both the widgets and
 * EditorModel. It covers edits in both directions, action-cell cycling, radio pairs, dependent
 * lists and enable rules, length hints, the controls each family places, hex-only SMS texts in
 * family 3, schedule masks and validation, button hints, and column positions that stay fixed
 * while rows hide controls. Every test builds its own MainWindow from the fixture's options.
 */
#include "app/MainWindow.h"

#include "config/ValueLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

class EditorPagesTest : public ::testing::Test {
protected:
    // The settings file lives in the fixture's temporary directory, so each test reads and writes
    // settings only there.
    EditorPagesTest() { options_.settings = SettingsFile(dir_.path(), dir_.filePath(QStringLiteral("user"))); }

    // Records a non-fatal failure and returns null when no widget has that name or it is not of
    // type T. Callers that go on to dereference the result use ASSERT_NE first where it matters.
    template <typename T>
    T *widget(MainWindow &form, const char *name)
    {
        auto *found = qobject_cast<T *>(form.editorWidget(QLatin1String(name)));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Maps a control name to the model id that text, checked and control take.
    static int id(MainWindow &form, const char *name) { return form.model().byName(QLatin1String(name)); }

    QTemporaryDir dir_;
    StartOptions options_;
};

}  // namespace

TEST_F(EditorPagesTest, EditsTypedIntoThePagesReachTheModelAndBack)
{
    MainWindow form(options_);
    QLineEdit *object = widget<QLineEdit>(form, "fOBJECT");
    // The field is cleared first so the model ends up holding only the typed digits, which shows
    // that each keystroke reaches the model.
    object->clear();
    QTest::keyClicks(object, QStringLiteral("4321"));
    EXPECT_EQ(form.model().text(id(form, "fOBJECT")), QStringLiteral("4321"));
    // The rule copies it to the GPRS page's label.
    EXPECT_EQ(widget<QLabel>(form, "fGPRS_OBJECT")->text(), QStringLiteral("4321"));

    // This is the opposite direction: a change made in the model must appear in the page's edit.
    form.model().setText(id(form, "AlarmPhone_3"), QStringLiteral("+48600700800"));
    EXPECT_EQ(widget<QLineEdit>(form, "AlarmPhone_3")->text(), QStringLiteral("+48600700800"));
}

TEST_F(EditorPagesTest, ActionCellsCycleOnClickInTheirColours)
{
    MainWindow form(options_);
    QLabel *cell = widget<QLabel>(form, "AlarmAction_4_1");
    const int cellId = id(form, "AlarmAction_4_1");
    // Each click moves the cell one step on, changing its text and colour in the model together.
    // The fifth step leaves the cell blank and white.
    const struct {
        const char *text;
        ControlColour colour;
    } cycle[] = {{"SMS", ControlColour::Red},
                 {"CLIP", ControlColour::Blue},
                 {"C/S", ControlColour::Purple},
                 {"C+S", ControlColour::Teal},
                 {"", ControlColour::White}};
    for (const auto &step : cycle) {
        QTest::mouseClick(cell, Qt::LeftButton);
        EXPECT_EQ(cell->text(), QLatin1String(step.text));
        EXPECT_EQ(form.model().text(cellId), QLatin1String(step.text));
        EXPECT_EQ(form.model().control(cellId).colour, step.colour) << step.text;
    }
    // Input 1's return cell is locked at "X".
    QLabel *locked = widget<QLabel>(form, "ReturnAction_1_1");
    QTest::mouseClick(locked, Qt::LeftButton);
    EXPECT_EQ(locked->text(), QStringLiteral("X"));
}

TEST_F(EditorPagesTest, RadioPairsListsAndRulesFollowTheModel)
{
    MainWindow form(options_);
    QRadioButton *nc = widget<QRadioButton>(form, "InputNC_6");
    // Choosing NC must be stored in the model and must uncheck NO for the same input.
    nc->click();
    EXPECT_TRUE(form.model().checked(id(form, "InputNC_6")));
    EXPECT_FALSE(widget<QRadioButton>(form, "InputNO_6")->isChecked());
    // Clicking the chosen button again keeps it chosen.
    nc->click();
    EXPECT_TRUE(nc->isChecked());

    QComboBox *mode = widget<QComboBox>(form, "OutputMode_2");
    QComboBox *param = widget<QComboBox>(form, "OutputParam_2");
    // activated is emitted by hand because setCurrentIndex does not emit it, and it is the
    // user-choice signal this step stands for.
    mode->setCurrentIndex(kOutputModeMonoSms);
    Q_EMIT mode->activated(kOutputModeMonoSms);
    // In mono SMS mode the parameter list is shown with 255 entries. Mode 4 hides it.
    EXPECT_EQ(param->count(), 255);
    EXPECT_FALSE(param->isHidden());
    mode->setCurrentIndex(4);
    Q_EMIT mode->activated(4);
    EXPECT_TRUE(param->isHidden());

    // The defaults leave the voltage list disabled until its box is ticked.
    QComboBox *analog = widget<QComboBox>(form, "fAnalog_Input_3");
    // This checks the default state before the tick, so the enable rule is tested in both states.
    EXPECT_FALSE(analog->isEnabled());
    widget<QCheckBox>(form, "fANALOG_INPUT_3_ENABLE")->click();
    EXPECT_TRUE(analog->isEnabled());

    QCheckBox *status = widget<QCheckBox>(form, "InputStatus_7");
    // Ticking the status box of input 7 hides that input's alarm text.
    status->click();
    EXPECT_TRUE(widget<QLineEdit>(form, "AlarmText_7")->isHidden());
}

TEST_F(EditorPagesTest, LimitedEditsShowTheirLengthHint)
{
    MainWindow form(options_);
    QLineEdit *phone = widget<QLineEdit>(form, "AlarmPhone_1");
    // The tooltip gives the same number as the field's maximum length.
    EXPECT_EQ(phone->maxLength(), 15);
    EXPECT_EQ(phone->toolTip(), QStringLiteral("Długość pola: 15"));
    EXPECT_EQ(widget<QLineEdit>(form, "AlarmPrivText_2")->toolTip(), QStringLiteral("Długość pola: 64"));
    // Family 3 shortens fOBJECT to three characters, and the hint follows the new limit.
    form.applyFamily(3);
    QLineEdit *object = widget<QLineEdit>(form, "fOBJECT");
    EXPECT_EQ(object->maxLength(), 3);
    EXPECT_EQ(object->toolTip(), QStringLiteral("Długość pola: 3"));
}

TEST_F(EditorPagesTest, EachFamilyPlacesItsOwnControls)
{
    const struct {
        int family;
        const char *page;
        std::vector<const char *> shown;
        std::vector<const char *> absent;
    } cases[] = {
        {1, "TabBaza", {"AlarmText_15", "fPIN", "fGPRS_OBJECT", "SchAction_27", "OutputZ2_8"}, {}},
        {2, "TabFendrik", {"fPIN", "OutputMode_2", "SchAction_27", "Button4kNumbers"}, {"OutputMode_3", "AlarmText_1"}},
        {3, "TabDarso", {"AlarmText_9", "fOBJECT", "cbTestPeriod"}, {"AlarmText_10", "SchAction_1"}},
        {4, "TabQEB", {"fNFC4", "fSERVER", "fSecurityPhone4", "rbBat1"}, {"AlarmText_1", "SchAction_1"}},
    };
    for (const auto &c : cases) {
        // A new window for each case keeps one family's layout from carrying over to the next.
        MainWindow form(options_);
        form.applyFamily(c.family);
        for (const char *name : c.shown)
            EXPECT_NE(form.editorWidget(QLatin1String(name)), nullptr) << c.family << " " << name;
        for (const char *name : c.absent)
            EXPECT_EQ(form.editorWidget(QLatin1String(name)), nullptr) << c.family << " " << name;
        // The service and diagnostics pages stay in every family.
        EXPECT_NE(form.editorWidget(QStringLiteral("eepAsHexButton")), nullptr);
        EXPECT_NE(form.editorWidget(QStringLiteral("Button4")), nullptr);
    }
}

TEST_F(EditorPagesTest, DarsoSmsTextsTakeOnlyHexDigits)
{
    MainWindow form(options_);
    // Before family 3 is applied, any characters go through unchanged.
    QTest::keyClicks(widget<QLineEdit>(form, "AlarmText_5"), QStringLiteral("a1g"));
    EXPECT_EQ(form.model().text(id(form, "AlarmText_5")), QStringLiteral("a1g"));

    form.applyFamily(3);
    QLineEdit *text = widget<QLineEdit>(form, "AlarmText_5");
    text->clear();
    // Family 3 keeps hex digits in upper case and drops the rest: "a1gZf" keeps a, 1 and f and
    // drops g and Z, giving "A1F".
    QTest::keyClicks(text, QStringLiteral("a1gZf"));
    EXPECT_EQ(text->text(), QStringLiteral("A1F"));
    EXPECT_EQ(form.model().text(id(form, "AlarmText_5")), QStringLiteral("A1F"));
}

TEST_F(EditorPagesTest, ScheduleRowsSwitchModeAndKeepTheirMasks)
{
    MainWindow form(options_);
    // Date mode shows the date field and hides the weekday boxes. Blank positions show as '_', but
    // the model holds spaces after the fixed "20".
    QTest::mouseClick(widget<QToolButton>(form, "SchDated_3"), Qt::LeftButton);
    QLineEdit *date = widget<QLineEdit>(form, "SchDate_3");
    EXPECT_FALSE(date->isHidden());
    EXPECT_TRUE(form.editorWidget(QStringLiteral("SchDay_3_1"))->isHidden());
    EXPECT_EQ(date->displayText(), QStringLiteral("20__-__-__"));
    EXPECT_EQ(form.model().text(id(form, "SchDate_3")), QStringLiteral("20  -  -  "));

    QTest::mouseClick(widget<QToolButton>(form, "SchWholeDay_3"), Qt::LeftButton);
    // A whole-day row sets its end time to 24:00.
    EXPECT_EQ(widget<QLineEdit>(form, "SchTime2_3")->displayText(), QStringLiteral("24:00"));

    QLineEdit *start = widget<QLineEdit>(form, "SchTime1_4");
    start->setFocus();
    // The cursor goes to the start of the mask so "0830" fills the hour and minute positions and
    // the colon comes from the mask.
    start->home(false);
    QTest::keyClicks(start, QStringLiteral("0830"));
    EXPECT_EQ(form.model().text(id(form, "SchTime1_4")), QStringLiteral("08:30"));
}

TEST_F(EditorPagesTest, ButtonsThatChangeManyRowsSayItInTheirHint)
{
    MainWindow form(options_);
    const struct {
        const char *button;
        const char *hint;
    } cases[] = {
        {"setNC", "Zmien wszystkie"},
        {"setAlarm", "Zmien wszystkie"},
        {"Image9", "Przelacz wszystkie"},
        {"Image14", "Przelacz wszystkie"},
        {"clearAlarmPhone", "Wyczyść wszystkie telefony alarmu"},
    };
    for (const auto &entry : cases) {
        QWidget *button = form.editorWidget(QLatin1String(entry.button));
        ASSERT_NE(button, nullptr) << entry.button;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(entry.hint)) << entry.button;
    }
}

TEST_F(EditorPagesTest, AScheduleTimeOrDateThatCannotBeIsRefusedWhereItIsTyped)
{
    MainWindow form(options_);
    QStringList errors;
    // Error notices are collected instead of shown, so each rejection can be counted.
    MainPrompts prompts = standardPrompts();
    prompts.notify = [&errors](QWidget *, const FileNotice &notice) {
        if (notice.kind == FileNotice::Kind::Error)
            errors.append(notice.text);
    };
    form.setPrompts(prompts);
    // The form is shown so the edit can take focus and receive key events.
    form.show();
    auto *time = widget<QLineEdit>(form, "SchTime1_1");
    ASSERT_NE(time, nullptr);
    // Blanks show as '_' and stay spaces in the model, as files hold them.
    EXPECT_EQ(time->displayText(), QStringLiteral("__:__"));
    EXPECT_EQ(form.model().text(id(form, "SchTime1_1")), QStringLiteral("  :  "));

    const struct {
        const char *typed;
        bool accepted;
    } cases[] = {{"0830", true}, {"2599", false}, {"2400", true}, {"83", false}, {"2401", false}, {"", true}};
    QString lastAccepted = QStringLiteral("  :  ");
    for (const auto &entry : cases) {
        errors.clear();
        time->setFocus();
        time->selectAll();
        // Select-all and Delete empty the mask before each entry, so no digits from the previous
        // case are left.
        QTest::keyClick(time, Qt::Key_Delete);
        QTest::keyClicks(time, QLatin1String(entry.typed));
        // editingFinished is emitted directly, so the check runs without moving focus away.
        Q_EMIT time->editingFinished();
        const QString now = form.model().text(id(form, "SchTime1_1"));
        if (entry.accepted) {
            EXPECT_TRUE(errors.isEmpty()) << entry.typed;
            lastAccepted = now;
        } else {
            EXPECT_EQ(errors.size(), 1) << entry.typed;
            EXPECT_TRUE(errors.value(0).startsWith(QStringLiteral("Nieprawidłowa godzina"))) << entry.typed;
            EXPECT_EQ(now, lastAccepted) << entry.typed;
        }
    }
    // The last case typed nothing, so the field ends blank.
    EXPECT_EQ(form.model().text(id(form, "SchTime1_1")), QStringLiteral("  :  "));

    errors.clear();
    auto *date = widget<QLineEdit>(form, "SchDate_1");
    ASSERT_NE(date, nullptr);
    date->setFocus();
    // Position 2 is just after the fixed "20", so "240230" fills year 24, month 02 and day 30.
    // That date does not exist, so one error is reported and the model keeps the blank date.
    date->setCursorPosition(2);
    QTest::keyClicks(date, QStringLiteral("240230"));
    Q_EMIT date->editingFinished();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(form.model().text(id(form, "SchDate_1")), QStringLiteral("20  -  -  "));
}

TEST_F(EditorPagesTest, ColumnsStayWhereTheyAreWhenRowsHideTheirControls)
{
    MainWindow form(options_);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    // Switches to the tab holding the control and processes events so the layout runs, then
    // returns the control's global x, or -1 when it is missing.
    const auto columnOf = [&](const char *name) {
        for (int page = 0; page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(form.editorWidget(QLatin1String(name))))
                pages->setCurrentIndex(page);
        }
        QCoreApplication::processEvents();
        QWidget *widget = form.editorWidget(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget != nullptr ? widget->mapToGlobal(QPoint(0, 0)).x() : -1;
    };

    const int aliasBefore = columnOf("OutputAlias_1");
    for (int output = 1; output <= 8; ++output)
        form.model().userSelect(form.model().id(QStringLiteral("OutputMode"), output), 4);  // "Błąd"
    EXPECT_FALSE(form.editorWidget(QStringLiteral("OutputParam_1"))->isVisible());
    EXPECT_EQ(columnOf("OutputAlias_1"), aliasBefore);

    const int timeBefore = columnOf("SchTime1_1");
    // Putting all 27 schedule rows into date mode hides their weekday boxes. The time column must
    // stay where it was.
    for (int row = 1; row <= 27; ++row)
        form.model().userClick(QStringLiteral("SchDated_%1").arg(row));
    EXPECT_EQ(columnOf("SchTime1_1"), timeBefore);
}
