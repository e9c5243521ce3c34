/*
 * Exercises the editor model and its rules through the Editor test helper. Each test starts from a
 * fresh Editor, drives it with userClick, userSelect, userEdit or the direct setters, and reads
 * the result back through id, text, checked and control. The tests cover control lookup, change
 * signals, cycling action cells, output mode lists, controls that follow their boxes, many-row
 * buttons, key filtering and per-family captions, limits and lists. The test and target presets
 * are covered too. A few tests also call build and check single bytes of the resulting image.
 */
#include "ConfigTestSupport.h"

#include "config/ValueLists.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace kavdex::test {
namespace {

TEST(EditorModel, ControlsAreFoundByObjectNameAndArrayPosition)
{
    EditorModel m;
    EXPECT_EQ(m.control(m.byName(s("AlarmAction_3_2"))).name, s("AlarmAction_3_2"));
    // The suffix form "_3_2" and the base name with indexes 3, 2 resolve to the same id, so rules
    // can use either.
    EXPECT_EQ(m.byName(s("AlarmAction_3_2")), m.id(s("AlarmAction"), 3, 2));
    // Row 17 is past the array and gives -1 rather than failing; fPIN is a scalar, so asking it
    // for a row also gives -1.
    EXPECT_EQ(m.id(s("AlarmAction"), 17, 1), -1);
    EXPECT_EQ(m.id(s("fPIN"), 1), -1);
    EXPECT_EQ(m.control(m.id(s("fPIN"))).hint, s("Długość pola: 4"));
    EXPECT_EQ(m.control(m.id(s("InputDescription"), 16)).maxLength, 100);
    m.setText(-1, s("ignored"));  // unknown controls are ignored
    // control(-1) returns a record with a null name, so a failed lookup can be read without a
    // check.
    EXPECT_EQ(m.control(-1).name, QString());
}

TEST(EditorModel, ChangesAreReportedOncePerRealChange)
{
    EditorModel m;
    QSignalSpy spy(&m, &EditorModel::controlChanged);
    const int pin = m.id(s("fPIN"));
    m.setText(pin, s("1234"));
    // Setting the same text again is not a change, so the count stays at one.
    m.setText(pin, s("1234"));
    EXPECT_EQ(spy.count(), 1);
    m.choose(m.id(s("InputNC"), 5));  // NC ticked, NO unticked
    // Two controls change, the ticked NC box and its NO partner, so two more signals arrive for a
    // total of three.
    EXPECT_EQ(spy.count(), 3);
}

TEST(EditorRules, ActionCellClicksCycleThroughTheList)
{
    Editor e;
    const QString cell = s("AlarmAction_5_2");
    // Starting from the empty cell, five clicks walk the whole list in this order and land back on
    // the empty entry.
    const char *expected[] = {"SMS", "CLIP", "C/S", "C+S", ""};
    for (const char *text : expected) {
        e.model.userClick(cell);
        EXPECT_EQ(e.model.text(e.model.byName(cell)), s(text));
    }
    // Back on the empty entry, the cell is White again.
    EXPECT_EQ(e.model.control(e.model.byName(cell)).colour, ControlColour::White);
    e.model.userClick(s("ReturnAction_1_2"));  // "X" is not in the list
    EXPECT_EQ(e.text("ReturnAction", 1, 2), s("X"));
    e.model.userClick(s("ReturnAction_1_1"));  // disabled
    EXPECT_EQ(e.text("ReturnAction", 1, 1), s("X"));
    // A text that is not in the list is left unchanged by a click.
    e.model.setText(e.id("AlarmAction", 6, 3), s("SMS!"));
    e.model.userClick(s("AlarmAction_6_3"));
    EXPECT_EQ(e.text("AlarmAction", 6, 3), s("SMS!"));
    e.build();
    // After the build, offset 466 is expected to be zero for that unlisted text.
    EXPECT_EQ(e.byte(440 + 24 + 2), 0);
}

TEST(EditorRules, OutputModeChangeRebuildsTheParameterList)
{
    Editor e;
    const int mode = e.id("OutputMode", 4);
    const int param = e.id("OutputParam", 4);
    e.model.userSelect(mode, 8);  // "Monostabilne SMS"
    // Mode 8 fills the parameter list with 255 entries, selects the first, shows the control and
    // sets its width to 60.
    EXPECT_EQ(e.model.control(param).items.size(), 255);
    EXPECT_EQ(e.model.itemIndex(param), 0);
    EXPECT_TRUE(e.model.control(param).visible);
    EXPECT_EQ(e.model.control(param).width, 60);
    // Entry 20 is chosen before the switch to mode 2, which keeps the 255-entry list rather than
    // rebuilding it.
    e.model.setItemIndex(param, 20);
    e.model.userSelect(mode, 2);  // "Sygnalizator" keeps the list
    EXPECT_EQ(e.model.control(param).items.size(), 255);
    EXPECT_EQ(e.text("OutputParamLabel", 4), s("Czas załączenia:"));
    // Mode 5 swaps in the input names from ValueLists and changes the label text.
    e.model.userSelect(mode, 5);
    EXPECT_EQ(e.model.control(param).items, inputNames());
    EXPECT_EQ(e.text("OutputParamLabel", 4), s("Które wejście:"));
    e.model.userSelect(mode, 4);  // "Błąd"
    // Mode 4 hides the parameter and clears its label to a null string.
    EXPECT_FALSE(e.model.control(param).visible);
    EXPECT_EQ(e.text("OutputParamLabel", 4), QString());
}

TEST(EditorRules, DependentControlsFollowTheirBoxes)
{
    Editor e;
    EditorModel &m = e.model;
    // The button ticks fUSE_ZONE, shows GroupZone and switches its own image to 17. Unticking the
    // box then unchecks the button and sets image 18, so the two stay in step both ways.
    m.userClick(s("centralkaButton"));
    EXPECT_TRUE(m.checked(e.id("fUSE_ZONE")));
    EXPECT_TRUE(m.control(e.id("GroupZone")).visible);
    EXPECT_EQ(m.control(e.id("centralkaButton")).imageIndex, 17);
    m.userClick(s("fUSE_ZONE"));
    EXPECT_FALSE(m.control(e.id("centralkaButton")).checked);
    EXPECT_EQ(m.control(e.id("centralkaButton")).imageIndex, 18);

    // Allowing any phone hides security phone 3 and its label.
    m.userClick(s("fENABLE_ANY_PHONE"));
    EXPECT_FALSE(m.control(e.id("fSecurityPhone3")).visible);
    EXPECT_FALSE(m.control(e.id("SecurityPhoneLabel")).visible);

    // Analog input 4's list stays disabled until its own enable box is ticked, and input 3 is not
    // affected.
    EXPECT_FALSE(m.control(e.id("fAnalog_Input_4")).enabled);
    m.userClick(s("fANALOG_INPUT_4_ENABLE"));
    EXPECT_TRUE(m.control(e.id("fAnalog_Input_4")).enabled);
    EXPECT_FALSE(m.control(e.id("fAnalog_Input_3")).enabled);

    // From the default state, this click disables the period list and shows PanelTestPeriod.
    m.userClick(s("cbTestPeriod"));
    EXPECT_FALSE(m.control(e.id("fTEST_PERIOD")).enabled);
    EXPECT_TRUE(m.control(e.id("PanelTestPeriod")).visible);

    // Ticking input 7's status box hides its four text fields, while input 8 keeps them.
    m.userClick(s("InputStatus_7"));
    for (const char *base : {"AlarmText", "ReturnText", "AlarmPrivText", "ReturnPrivText"})
        EXPECT_FALSE(m.control(e.id(base, 7)).visible) << base;
    EXPECT_TRUE(m.control(e.id("AlarmText", 8)).visible);

    // userEdit on the object number copies it into the GPRS object field.
    m.userEdit(e.id("fOBJECT"), s("1234"));
    EXPECT_EQ(e.text("fGPRS_OBJECT"), s("1234"));
    // Slider position 31 is expected to show as "103%".
    m.setPosition(e.id("RangeAlarmSlide"), 31);
    EXPECT_EQ(e.text("rangeAlarm"), s("103%"));
    // A position of 300 shows as 255, so the text is capped there.
    m.setPosition(e.id("fVSYSTEM_UpDown"), 300);
    EXPECT_EQ(e.text("fVSYSTEM"), s("255"));
}

TEST(EditorRules, ManyRowButtons)
{
    Editor e;
    EditorModel &m = e.model;
    // setNC ticks NC on inputs 5 and 15 but leaves input 4 on NO, so the button does not reach
    // every row.
    m.userClick(s("setNC"));
    EXPECT_TRUE(m.checked(e.id("InputNC", 5)));
    EXPECT_TRUE(m.checked(e.id("InputNC", 15)));
    EXPECT_TRUE(m.checked(e.id("InputNO", 4)));

    // setReset leaves input 1 unticked and ticks inputs 2 and 15.
    m.userClick(s("setReset"));
    EXPECT_FALSE(m.checked(e.id("InputReset", 1)));
    EXPECT_TRUE(m.checked(e.id("InputReset", 2)));
    EXPECT_TRUE(m.checked(e.id("InputReset", 15)));

    // From empty, setAlarm puts SMS into slot 1 of rows 1 and 15.
    m.userClick(s("setAlarm"));
    EXPECT_EQ(e.text("AlarmAction", 1, 1), s("SMS"));
    EXPECT_EQ(e.text("AlarmAction", 15, 1), s("SMS"));
    // Input 1 is set to code 4, "C+S". The next setAlarm then gives empty on row 9 as well, so
    // rows take the entry after input 1's, not after their own.
    showActionCode(m, e.id("AlarmAction", 1, 1), 4);
    m.userClick(s("setAlarm"));  // wraps to ""
    EXPECT_EQ(e.text("AlarmAction", 9, 1), s(""));

    // setReturn leaves input 1 at "X" and puts SMS on input 2.
    m.userClick(s("setReturn"));
    EXPECT_EQ(e.text("ReturnAction", 1, 1), s("X"));
    EXPECT_EQ(e.text("ReturnAction", 2, 1), s("SMS"));
    m.userClick(s("Image13"));  // return slot 3
    EXPECT_EQ(e.text("ReturnAction", 15, 3), s("SMS"));
    EXPECT_EQ(e.text("ReturnAction", 1, 3), s("X"));

    m.userClick(s("Image9"));  // alarm slot 2 follows input 1
    EXPECT_EQ(e.text("AlarmAction", 1, 2), s("SMS"));
    EXPECT_EQ(e.text("AlarmAction", 15, 2), s("SMS"));

    m.userClick(s("setStatus"));  // the opposite of input 2's box, inputs 1..15
    EXPECT_TRUE(m.checked(e.id("InputStatus", 1)));
    EXPECT_TRUE(m.checked(e.id("InputStatus", 15)));

    // AlaramPhoneRepeat copies phone 1 down to row 15, and AlarmPhoneCopy copies the alarm phone
    // into return phone 2. clearAlarmPhone then empties phone 1.
    m.setText(e.id("AlarmPhone", 1), s("+48111"));
    m.userClick(s("AlaramPhoneRepeat"));
    EXPECT_EQ(e.text("AlarmPhone", 15), s("+48111"));
    m.userClick(s("AlarmPhoneCopy"));
    EXPECT_EQ(e.text("ReturnPhone", 2), s("+48111"));
    m.userClick(s("clearAlarmPhone"));
    EXPECT_EQ(e.text("AlarmPhone", 1), QString());
    // Image22 clears input description 1.
    m.userClick(s("Image22"));
    EXPECT_EQ(e.text("InputDescription", 1), QString());
}

TEST(EditorRules, Family3SmsTextsTakeHexDigitsOnly)
{
    struct Case {
        char key;
        char darso;  // 0: refused
    };
    // Darso keeps hex digits, upper-cases 'a' to 'A', passes backspace and refuses 'g' and space.
    // Varno returns every key unchanged.
    for (const Case c :
         {Case{'7', '7'}, Case{'a', 'A'}, Case{'F', 'F'}, Case{'g', 0}, Case{' ', 0}, Case{'\b', '\b'}}) {
        const auto result = filterSmsTextKey(EditorFamily::Darso, QLatin1Char(c.key));
        EXPECT_EQ(result.has_value(), c.darso != 0) << c.key;
        if (result) {
            EXPECT_EQ(*result, QLatin1Char(c.darso));
        }
        EXPECT_EQ(filterSmsTextKey(EditorFamily::Varno, QLatin1Char(c.key)), QLatin1Char(c.key));
    }
    // A non-ASCII character is refused for Darso as well.
    EXPECT_FALSE(filterSmsTextKey(EditorFamily::Darso, QChar(0x0105)).has_value());
}

TEST(EditorRules, FamiliesChangeCaptionsLimitsAndLists)
{
    Editor darso(EditorFamily::Darso);
    // In Darso, slot 1 offers only empty and SMS, while slot 2 keeps five entries.
    EXPECT_EQ(darso.model.control(darso.id("AlarmAction", 4, 1)).items, (QStringList{QString(), s("SMS")}));
    EXPECT_EQ(darso.model.control(darso.id("AlarmAction", 4, 2)).items.size(), 5);
    // Darso shows only alarm phone row 1, disables return phones, limits the object number to 3
    // characters and paints the test panel Red.
    EXPECT_TRUE(darso.model.control(darso.id("AlarmPhone", 1)).visible);
    EXPECT_FALSE(darso.model.control(darso.id("AlarmPhone", 2)).visible);
    EXPECT_FALSE(darso.model.control(darso.id("ReturnPhone", 2)).enabled);
    EXPECT_EQ(darso.model.control(darso.id("fOBJECT")).maxLength, 3);
    EXPECT_EQ(darso.model.control(darso.id("PanelTestPeriod")).colour, ControlColour::Red);

    Editor fendrik(EditorFamily::Fendrik);
    EXPECT_TRUE(fendrik.model.control(fendrik.id("SchGroup")).caption == s(" Harmonogramy "));
    EXPECT_FALSE(fendrik.model.checked(fendrik.id("fPILOT_ON")));  // "&Nowy" unticks it again

    Editor telmo(EditorFamily::Telmo);
    // Telmo widens NFC1 to 20 with a matching hint, fills the server text with kTelmoDefaultServer
    // and hides cbSlow.
    EXPECT_EQ(telmo.model.control(telmo.id("fNFC1")).maxLength, 20);
    EXPECT_EQ(telmo.model.control(telmo.id("fNFC1")).hint, s("Długość pola: 20"));
    EXPECT_EQ(telmo.text("fSERVER"), s(kTelmoDefaultServer));
    EXPECT_FALSE(telmo.model.control(telmo.id("cbSlow")).visible);
}

TEST(Presets, TestAndTargetConfigurations)
{
    Editor e;
    // Each preset is expected to request focus once.
    QSignalSpy focus(&e.model, &EditorModel::focusRequested);
    // The target preset takes alarm phone 1 from EditSecBase. It sets SMS on alarm slot 1 of input
    // 2 and on return slot 1 of input 9, but not on input 10.
    e.model.userClick(s("btnTargetCfg"));
    EXPECT_EQ(e.text("AlarmPhone", 1), e.text("EditSecBase"));
    EXPECT_EQ(e.text("AlarmAction", 2, 1), s("SMS"));
    EXPECT_EQ(e.text("ReturnAction", 9, 1), s("SMS"));
    EXPECT_EQ(e.text("ReturnAction", 10, 1), s(""));
    // The test preset takes the phone from editSecMyPhone and clears input 2's alarm slot again.
    e.model.userClick(s("btnTestCfg"));
    EXPECT_EQ(e.text("AlarmPhone", 1), e.text("editSecMyPhone"));
    EXPECT_EQ(e.text("AlarmAction", 2, 1), s(""));
    // Each preset appends one log line in click order, and each line has a Timed stamp.
    EXPECT_EQ(e.log, (QStringList{s("Konfiguracja DOCELOWA ustawiona!"), s("Konfiguracja testowa ustawiona!")}));
    EXPECT_EQ(focus.count(), 2);
    EXPECT_EQ(e.stamps, (QList<LogStamp>{LogStamp::Timed, LogStamp::Timed}));
}

}  // namespace
}  // namespace kavdex::test
