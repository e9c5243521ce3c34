/*
 * Resets the editor to the values of a new configuration and clears the phone-base buffer.
 * loadDefaults walks numbered steps in a fixed order, each through EditorModel setters, so every
 * change of a value also runs the rules registered for that control. The helpers toggle and
 * clearInputRow do the per-control and per-input work. The family read at the start decides the
 * SMS codes of the input rows and the object number, and controls that no step touches keep their
 * current state.
 */
#include "config/Defaults.h"

#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/Schedules.h"
#include "config/ValueLists.h"

#include <cstring>

namespace kavdex {

namespace {

// Converts a Latin-1 literal; the input descriptions below go through fromUtf8 instead, since they
// hold Polish letters.
QString str(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// Descriptions of the first nine inputs, in input order; step 6 writes one per entry, so rows past
// this list keep whatever description they hold.
constexpr const char *kInputDescriptions[] = {
    "Wejście logiczne typu TEST/STATUS oraz przycisk TEST",
    "Wejście mierzące obecność AC",
    "Wejście mierzące stan akumulatora",
    "Wejście logiczne badające zasięg GSM",
    "Wejście 1 - może być skonfigurowane jako blokujące pozostałe wejścia",
    "Wejście 2 - może być skonfigurowane jako wejście zwłoczne",
    "Wejście 3 - może być skonfigurowane jako wejście analogowe",
    "Wejście 4 - może być skonfigurowane jako wejście analogowe",
    "Wejście 5 - zwykle podłączane jako wejście SABOTAŻ",
};

// Family 3 SMS texts: the codes of the alarm and return events per input.
constexpr const char *kDarsoAlarmCodes[kInputCount] = {
    "TT", "PP", "AA", "ZZ", "A1", "A2", "A3", "A4", "A5", "E1", "E2", "E3", "E4", "E5", "E6",
};
// Input 1 has an empty return code, in line with input 1 having no return event.
constexpr const char *kDarsoReturnCodes[kInputCount] = {
    "", "pp", "aa", "zz", "B1", "B2", "B3", "B4", "B5", "F1", "F2", "F3", "F4", "F5", "F6",
};

constexpr int kDeafOneSecond = 9;
constexpr int kDeafLongest = 33;
constexpr int kAnalogDefault = 14;  // 1,5 V
constexpr int kAcLevelDefault = 2;  // 3 V
constexpr int kVsystemDefault = 118;

// Sets the check state twice so the control ends at `last` and its rules run at least once. When
// it already holds `first`, the first call changes nothing and the second fires; otherwise both
// fire. Every call here passes differing values, e.g. (true, false) ends unticked.
void toggle(EditorModel &m, const char *name, bool first, bool last)
{
    const int id = m.id(str(name));
    m.setChecked(id, first);
    m.setChecked(id, last);
}

void clearInputRow(EditorModel &m, int i, bool darso)
{
    // Rows past kInputCount get empty texts, which also keeps the index into the code tables in
    // range; i counts from 1, so entry i-1 belongs to input i.
    const bool coded = darso && i <= kInputCount;
    m.setText(m.id(str("AlarmText"), i), coded ? str(kDarsoAlarmCodes[i - 1]) : QString());
    m.setText(m.id(str("ReturnText"), i), coded ? str(kDarsoReturnCodes[i - 1]) : QString());
    for (const char *base : {"AlarmPrivText", "ReturnPrivText", "AlarmPhone", "ReturnPhone"})
        m.setText(m.id(str(base), i), QString());
    // Each slot of both action columns goes back to code 0, which also resets the cell's colour.
    for (int k = 1; k <= kSlotCount; ++k) {
        showActionCode(m, m.id(str("AlarmAction"), i, k), 0);
        showActionCode(m, m.id(str("ReturnAction"), i, k), 0);
    }
    // Choosing NO unticks the input's NC partner in the same radio group.
    m.choose(m.id(str("InputNO"), i));
    m.setChecked(m.id(str("InputReset"), i), false);
    m.setChecked(m.id(str("InputStatus"), i), false);
}

}  // namespace

void clearPhoneBase(QByteArray &phoneBase)
{
    // The buffer only grows; a longer buffer keeps its bytes past 64000.
    if (phoneBase.size() < kPhoneBaseClearSize)
        phoneBase.resize(kPhoneBaseClearSize);
    std::memset(phoneBase.data(), 0xFF, kPhoneBaseClearSize);
    // Must follow the 0xFF fill, which covers the texts area as well.
    std::memset(phoneBase.data() + kPhoneBaseTextsOffset, 0, kPhoneBaseTextsSize);
}

void loadDefaults(EditorModel &m, QByteArray &phoneBase)
{
    // Read once: the family picks the Darso codes in step 7 and the object number in step 18.
    const EditorFamily family = m.family();
    // 1
    if (family == EditorFamily::Varno)
        Q_EMIT m.pageRequested(str("TabBaza"), QString());
    // 2-5
    m.setText(m.id(str("fPASSWORD")), QString());
    clearPhoneBase(phoneBase);
    // setItems leaves no entry chosen and runs no rules, so the index is set afterwards to the
    // last entry; an empty list gives -1, i.e. none chosen.
    const int period = m.id(str("fTEST_PERIOD"));
    m.setItems(period, testPeriodList());
    m.setItemIndex(period, static_cast<int>(m.control(period).items.size()) - 1);
    for (int n = 1; n <= kAddPhoneCount; ++n)
        m.setText(m.id(str("AddPhone"), n), QString());
    // 6
    for (int i = 1; i <= static_cast<int>(std::size(kInputDescriptions)); ++i)
        m.setText(m.id(str("InputDescription"), i), QString::fromUtf8(kInputDescriptions[i - 1]));
    // 7
    for (int i = 1; i <= kInputRows; ++i)
        clearInputRow(m, i, family == EditorFamily::Darso);
    // 8
    for (int k = 1; k <= kSlotCount; ++k)
        m.setText(m.id(str("ReturnAction"), 1, k), str(kNoActionMark));
    // Slot 1 of input 1's return column is disabled here; slots 2 onward follow in step 11.
    m.setEnabled(m.id(str("ReturnAction"), 1, 1), false);
    for (const char *base : {"InputNO", "InputNC"}) {
        // Inputs 1..4 get fixed NO/NC states; the setNC and setNO buttons likewise start at input
        // 5.
        for (int i = 1; i <= 4; ++i)
            m.setEnabled(m.id(str(base), i), false);
    }
    m.setEnabled(m.id(str("InputReset"), 1), false);
    // 9
    m.setItemIndex(m.id(str("InputDeaf"), 1), kDeafOneSecond);
    // Input 1's deaf time stays at its default and cannot be changed.
    m.setEnabled(m.id(str("InputDeaf"), 1), false);
    m.setItemIndex(m.id(str("InputDeaf"), 3), kDeafLongest);
    m.setItemIndex(m.id(str("InputDeaf"), 4), kDeafLongest);
    m.setText(m.id(str("InputDeafUnit"), kAcInput), deafTimeUnit(kAcInput));
    // 10
    toggle(m, "fANALOG_INPUT_3_ENABLE", true, false);
    toggle(m, "fANALOG_INPUT_4_ENABLE", true, false);
    m.setItemIndex(m.id(str("fAnalog_Input_3")), kAnalogDefault);
    m.setItemIndex(m.id(str("fAnalog_Input_4")), kAnalogDefault);
    // 11: input 1's private return cells are slots 2..4 of its return actions
    for (int k = 2; k <= kSlotCount; ++k)
        m.setEnabled(m.id(str("ReturnAction"), 1, k), false);
    for (int n = 1; n <= kPrivPhoneCount; ++n)
        m.setText(m.id(str("PrivPhone"), n), QString());
    // 12
    for (int n = 1; n <= kSecurityPhoneCount; ++n)
        m.setText(m.id(str("fSecurityPhone") + QString::number(n)), QString());
    for (const char *base : {"ReturnText", "ReturnPhone", "ReturnPrivText"}) {
        m.setEnabled(m.id(str(base), 1), false);
        // Input 1's return fields are disabled and painted in the window face colour, as input 1
        // has no return event.
        m.setColour(m.id(str(base), 1), ControlColour::WindowFace);
    }
    // 13
    m.setText(m.id(str("EditDtmfPhone")), QString());
    m.setItemIndex(m.id(str("CbDtmfType")), 0);
    m.setText(m.id(str("EditForwardPhone")), QString());
    m.setText(m.id(str("EditAckDelay")), str("250"));
    m.setText(m.id(str("EditKissOffDelay")), str("30"));
    // 14
    m.setEnabled(m.id(str("InputSiren"), 1), false);
    for (int i = 1; i <= 6; ++i)
        m.setEnabled(m.id(str("InputZone"), i), false);
    // Zone boxes 1..6 are all disabled and box 6 is ticked, so their states cannot be changed.
    m.setChecked(m.id(str("InputZone"), 6), true);
    // 15
    m.setItemIndex(m.id(str("fZONE1_DELAY")), 0);
    m.setItemIndex(m.id(str("fARM_DELAY")), 0);
    // Ends unticked, so its rule hides the zone group and unticks the centralka button.
    toggle(m, "fUSE_ZONE", true, false);
    // 16
    for (int j = 1; j <= kOutputCount; ++j) {
        // Setting the mode index does not call outputModeChanged, which is a click handler rather
        // than a rule, and does nothing when the index is already 0. The parameter label and list
        // are therefore rebuilt explicitly before their index is reset.
        m.setItemIndex(m.id(str("OutputMode"), j), 0);
        outputModeChanged(m, j);
        m.setItemIndex(m.id(str("OutputParam"), j), 0);
        m.setText(m.id(str("OutputAlias"), j), QString());
        for (const char *base :
             {"OutputWiegand", "OutputPilotA", "OutputPilotB", "OutputPilotC", "OutputPilotD", "OutputZ1", "OutputZ2"})
            m.setChecked(m.id(str(base), j), false);
    }
    // 17
    m.setText(m.id(str("fPIN")), str("7351"));
    m.setChecked(m.id(str("fEVENT_CNT_RESET_ON_CLIP")), true);
    m.setChecked(m.id(str("fWIEGANDA_ON")), false);
    m.setChecked(m.id(str("fPILOT_ON")), false);
    m.setItemIndex(m.id(str("fAC_LEVEL")), kAcLevelDefault);
    // 18
    if (family == EditorFamily::Varno)
        m.setText(m.id(str("fOBJECT")), str("0001"));
    else if (family == EditorFamily::Darso)
        m.setText(m.id(str("fOBJECT")), str("000"));
    // 19
    m.setChecked(m.id(str("fTEST_ON_CLIP")), false);
    m.setChecked(m.id(str("fENABLE_CONTROL_SMS")), true);
    // Ends unticked, so its rule shows the security phone fields cleared in step 12.
    toggle(m, "fENABLE_ANY_PHONE", true, false);
    // The reverse pair leaves cbTestPeriod ticked, so its rule enables fTEST_PERIOD and hides
    // PanelTestPeriod.
    toggle(m, "cbTestPeriod", false, true);
    // 20
    m.setPosition(m.id(str("fSUBSYSTEM_UPDOWN")), 1);
    // Clamped to the counter's range; the counter's rule writes the value into fVSYSTEM.
    m.setPosition(m.id(str("fVSYSTEM_UpDown")), kVsystemDefault);
    // 21
    for (int r = 1; r <= kScheduleCount; ++r)
        setScheduleRow(m, r, ScheduleRow{});
    // Runs once, after every row holds a default-constructed ScheduleRow.
    checkSchedules(m);
    // 22
    m.setConfigName(str(kNewConfigName));
}

}  // namespace kavdex
