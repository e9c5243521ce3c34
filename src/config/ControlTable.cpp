/*
 * Builds the editor's controls with their start-up values. Small factories make prototype Controls
 * of each kind. Four builders add the fixed controls and then the input, output and schedule
 * arrays to one ControlSet, and buildEditorControls calls them in that order. Because ids are
 * positions in the set, that order fixes every id. The array builders patch individual rows
 * afterwards by counting from the first id that add returns.
 */
#include "config/ControlTable.h"

#include "config/ValueLists.h"

namespace kavdex {

namespace {

// A hint is set only when there is a limit; maxLength 0 leaves the edit unlimited and without a
// hint.
Control edit(int maxLength, const QString &text = {})
{
    Control c;
    c.kind = ControlKind::Edit;
    c.maxLength = maxLength;
    c.text = text;
    if (maxLength > 0)
        c.hint = lengthHint(maxLength);
    return c;
}

Control check(bool checked = false, const QString &caption = {})
{
    Control c;
    c.kind = ControlKind::Check;
    c.checked = checked;
    c.caption = caption;
    return c;
}

Control radio(int group, bool checked = false)
{
    Control c;
    c.kind = ControlKind::Radio;
    c.group = group;
    c.checked = checked;
    return c;
}

Control list(const QStringList &items, int itemIndex)
{
    Control c;
    c.kind = ControlKind::List;
    c.items = items;
    c.itemIndex = itemIndex;
    return c;
}

Control counter(ControlKind kind, int minimum, int maximum, int position)
{
    Control c;
    c.kind = kind;
    c.minimum = minimum;
    c.maximum = maximum;
    c.position = position;
    return c;
}

Control label(const QString &text = {})
{
    Control c;
    c.kind = ControlKind::Label;
    c.text = text;
    return c;
}

// Used for panels and buttons, where caption and visibility are all that is set.
Control captioned(ControlKind kind, const QString &caption, bool visible = true)
{
    Control c;
    c.kind = kind;
    c.caption = caption;
    c.visible = visible;
    return c;
}

void addFixedControls(ControlSet &set)
{
    // Each entry becomes one fixed edit, with its length limit and starting text.
    const struct {
        const char *name;
        int maxLength;
        const char *text;
    } edits[] = {
        {"fPASSWORD", 4, ""},
        {"fPIN", 4, ""},
        {"fOBJECT", 4, "9999"},
        {"fOBJECT_NAME", 64, ""},
        {"fSERVER", 50, ""},
        {"fSERVER2", 50, ""},
        {"fPORT", 5, "1111"},
        {"fPORT2", 5, "1111"},
        {"fAPN", 50, "internet"},
        {"fAPN_USER", 20, ""},
        {"fAPN_PASS", 20, ""},
        {"fSecurityPhone1", 15, ""},
        {"fSecurityPhone2", 15, ""},
        {"fSecurityPhone3", 15, ""},
        {"fSecurityPhone4", 15, ""},
        {"EditDtmfPhone", 15, ""},
        {"EditForwardPhone", 15, ""},
        {"fNFC1", 0, ""},
        {"fNFC2", 0, ""},
        {"fNFC3", 0, ""},
        {"fNFC4", 0, ""},
        {"EditCzujka2LevelH", 0, "30.8"},
        {"EditCzujka2LevelL", 0, "26.6"},
        {"EditCzujka5LevelH", 0, "-0.5"},
        {"EditCzujka5LevelL", 0, "-4.7"},
        {"EditAckDelay", 0, "250"},
        {"EditKissOffDelay", 0, "30"},
        {"editSecMyPhone", 0, kServiceMyPhone},
        {"EditSecBase", 0, kServiceBasePhone},
    };
    // Names and texts are read as Latin-1.
    for (const auto &e : edits)
        set.add(QString::fromLatin1(e.name), edit(e.maxLength, QString::fromLatin1(e.text)));

    // Only cbTestPeriod and fARM_SIGNAL start ticked; an empty caption leaves the design's caption
    // in place.
    const struct {
        const char *name;
        bool checked;
        const char *caption;
    } checks[] = {
        {"fEVENT_CNT_RESET_ON_CLIP", false, ""},
        {"fWIEGANDA_ON", false, ""},
        {"fPILOT_ON", false, ""},
        {"cbTestPeriod", true, "Okres testu/statusu co:"},
        {"fUSE_ZONE", false, "Aktywuj centralke"},
        {"fDGG16Z_SMS_OFF", false, ""},
        {"fTEST_ON_CLIP", false, ""},
        {"fENABLE_CONTROL_SMS", false, ""},
        {"fENABLE_ANY_PHONE", false, ""},
        {"fLEDS_OFF", false, ""},
        {"fGSM_OFF", false, ""},
        {"fANALOG_INPUT_3_ENABLE", false, ""},
        {"fANALOG_INPUT_4_ENABLE", false, ""},
        {"CheckBoxCzujka2", false, ""},
        {"CheckBoxCzujka5", false, ""},
        {"fUSE_GPRS", false, ""},
        {"cbGprs4Ever", false, ""},
        {"fUSE_BACKUP_SERVER", false, ""},
        {"fARM_SIGNAL", true, ""},
        {"fARM_ON_CLIP", false, ""},
        {"cbVerify", false, ""},
        {"cbSlow", false, ""},
    };
    // Captions are decoded as UTF-8.
    for (const auto &c : checks)
        set.add(QString::fromLatin1(c.name), check(c.checked, QString::fromUtf8(c.caption)));

    // Each of the five groups has exactly one member ticked at start.
    const struct {
        const char *name;
        int group;
        bool checked;
    } radios[] = {
        {"fORVEL", kGroupDggMode, true},         {"fDGG16Z", kGroupDggMode, false},
        {"rbSmsVolk", kGroupSmsFormat, true},    {"rbSmsStam", kGroupSmsFormat, false},
        {"rbSmsDyskam", kGroupSmsFormat, false}, {"rbAutoarm0", kGroupAutoarm, true},
        {"rbAutoarm1", kGroupAutoarm, false},    {"rbBat0", kGroupBattery, true},
        {"rbBat1", kGroupBattery, false},        {"rbIN4nc", kGroupIn4Mode, true},
        {"rbIN4no", kGroupIn4Mode, false},
    };
    for (const auto &r : radios)
        set.add(QString::fromLatin1(r.name), radio(r.group, r.checked));

    // The second argument is the zero-based index of the entry shown at start.
    set.add(QStringLiteral("fEVENT_CNT"), list(numberList(1, 9), 4));
    set.add(QStringLiteral("fEVENT_CNT_RESET"), list(numberList(1, 60), 19));
    // Index 0 selects "NIE".
    set.add(QStringLiteral("fECONO_MODE"), list({QStringLiteral("NIE"), QStringLiteral("TAK")}, 0));
    set.add(QStringLiteral("fRETRY_CNT"), list(numberList(1, 10), 4));
    const QStringList periods = testPeriodList();
    // Starts on the last period, whatever the list's length.
    set.add(QStringLiteral("fTEST_PERIOD"), list(periods, static_cast<int>(periods.size()) - 1));
    // Index 2 selects "Dlugi".
    set.add(QStringLiteral("fCLIP_TIME"),
            list({QStringLiteral("Krótki"), QStringLiteral("Sredni"), QStringLiteral("Dlugi")}, 2));
    set.add(QStringLiteral("fACCU_MIN"), list(voltageList(100, 240), 10));
    set.add(QStringLiteral("fACCU_MAX"), list(voltageList(120, 254), 0));
    set.add(QStringLiteral("fAC_LEVEL"), list(numberList(1, 24), 2));
    set.add(QStringLiteral("fAnalog_Input_3"), list(analogVoltageList(), 14));
    set.add(QStringLiteral("fAnalog_Input_4"), list(analogVoltageList(), 14));
    set.add(QStringLiteral("fPING_TIME"), list(numberList(1, 15), 4));
    set.add(QStringLiteral("CbDtmfType"), list({QStringLiteral("Contact ID"), QStringLiteral("4/2 1400Hz (10&20bps)"),
                                                QStringLiteral("4/2 2300Hz (10&20bps)")},
                                               0));
    set.add(QStringLiteral("fZONE1_DELAY"), list(delayList(), 6));
    set.add(QStringLiteral("fARM_DELAY"), list(delayList(), 6));
    set.add(QStringLiteral("fBELL_TIME"), list(numberList(1, 60, QStringLiteral(" min.")), 0));

    // Each counter is paired with a label that starts out showing its position, 1 and 118.
    set.add(QStringLiteral("fSUBSYSTEM_UPDOWN"), counter(ControlKind::UpDown, 1, 9, 1));
    set.add(QStringLiteral("fSUBSYSTEM"), label(QStringLiteral("1")));
    set.add(QStringLiteral("fVSYSTEM_UpDown"), counter(ControlKind::UpDown, 0, 255, 118));
    set.add(QStringLiteral("fVSYSTEM"), label(QStringLiteral("118")));
    set.add(QStringLiteral("RangeAlarmSlide"), counter(ControlKind::Slider, 0, 31, 3));
    set.add(QStringLiteral("rangeAlarm"), label(QStringLiteral("10%")));

    set.add(QStringLiteral("fGPRS_OBJECT"), label(QStringLiteral("9999")));
    for (const char *name : {"SecurityPhoneLabel", "PasswordLabel", "ForwardPhoneLabel", "ServerLabel"})
        set.add(QString::fromLatin1(name), label());

    // Hidden at start, like GroupZone below.
    set.add(QStringLiteral("PanelTestPeriod"), captioned(ControlKind::Panel, QStringLiteral("BRAK"), false));
    set.add(QStringLiteral("GroupZone"), captioned(ControlKind::Panel, {}, false));
    set.add(QStringLiteral("SchGroup"),
            captioned(ControlKind::Panel, QStringLiteral(" Harmonogramy (ZEFIx && LUPOx)")));

    // The only fixed control given a button image.
    Control centralka = captioned(ControlKind::Button, QStringLiteral("  CENTRALKA  "));
    centralka.imageIndex = 18;
    set.add(QStringLiteral("centralkaButton"), centralka);
    set.add(QStringLiteral("Button4kNumbers"), captioned(ControlKind::Button, {}));
    set.add(QStringLiteral("Button56numbers"), captioned(ControlKind::Button, {}));

    Control memo;
    memo.kind = ControlKind::Memo;
    set.add(QStringLiteral("Opis"), memo);
}

void addInputArrays(ControlSet &set)
{
    // add returns the first id of each array. These arrays have one column, so row i sits at first
    // + i - 1, as the loop below uses.
    const int names = set.add(QStringLiteral("InputName"), label(), kInputRows);
    // Every row starts on NO; the shared group 0 is replaced per row below.
    const int no = set.add(QStringLiteral("InputNO"), radio(0, true), kInputRows);
    const int nc = set.add(QStringLiteral("InputNC"), radio(0, false), kInputRows);
    Control deaf = list({}, 0);
    deaf.width = 40;
    const int deafs = set.add(QStringLiteral("InputDeaf"), deaf, kInputRows);
    const int units = set.add(QStringLiteral("InputDeafUnit"), label(), kInputRows);
    set.add(QStringLiteral("InputReset"), check(), kInputRows);
    set.add(QStringLiteral("InputStatus"), check(), kInputRows);
    const int zones = set.add(QStringLiteral("InputZone"), check(), kInputRows);
    const int sirens = set.add(QStringLiteral("InputSiren"), check(), kInputRows);
    for (int i = 1; i <= kInputRows; ++i) {
        set.at(names + i - 1).text = inputName(i);
        // Each row's NO and NC share a group of their own, so ticking one unticks only its partner
        // in that row.
        set.at(no + i - 1).group = kGroupInputFirst + i;
        set.at(nc + i - 1).group = kGroupInputFirst + i;
        // The lists and units differ per input, so they are filled here rather than in the
        // prototype.
        set.at(deafs + i - 1).items = deafTimeList(i);
        set.at(units + i - 1).text = deafTimeUnit(i);
        set.at(zones + i - 1).caption = inputShortName(i);
        set.at(sirens + i - 1).caption = inputShortName(i);
    }
    set.add(QStringLiteral("AlarmPhone"), edit(15), kInputRows);
    set.add(QStringLiteral("ReturnPhone"), edit(15), kInputRows);
    set.add(QStringLiteral("AlarmText"), edit(20), kInputRows);
    set.add(QStringLiteral("ReturnText"), edit(20), kInputRows);
    set.add(QStringLiteral("AlarmPrivText"), edit(64), kInputRows);
    set.add(QStringLiteral("ReturnPrivText"), edit(64), kInputRows);
    set.add(QStringLiteral("InputDescription"), edit(100), kInputRows);

    Control cell;
    cell.kind = ControlKind::ActionCell;
    cell.items = actionList();
    cell.colour = actionColour(0);
    // One kInputRows × kSlotCount grid of cells per direction, every cell starting with
    // actionColour(0).
    set.add(QStringLiteral("AlarmAction"), cell, kInputRows, kSlotCount);
    set.add(QStringLiteral("ReturnAction"), cell, kInputRows, kSlotCount);

    set.add(QStringLiteral("PrivPhone"), edit(15), kPrivPhoneCount);
    set.add(QStringLiteral("AddPhone"), edit(10), kAddPhoneCount);
}

void addOutputArrays(ControlSet &set)
{
    // Remembered so that the colour loop below visits only the controls this function adds.
    const int first = set.size();
    set.add(QStringLiteral("OutputLabel"), label(), kOutputCount);
    set.add(QStringLiteral("OutputMode"), list(outputModeList(), 0), kOutputCount);
    Control param = list({}, -1);
    param.width = 60;
    set.add(QStringLiteral("OutputParam"), param, kOutputCount);
    set.add(QStringLiteral("OutputParamLabel"), label(), kOutputCount);
    set.add(QStringLiteral("OutputAlias"), edit(15), kOutputCount);
    const struct {
        const char *name;
        const char *caption;
    } triggers[] = {
        {"OutputWiegand", "Tag RFID"},
        {"OutputPilotA", "[A] pilot"},
        {"OutputPilotB", "[B]"},
        {"OutputPilotC", "[C]"},
        {"OutputPilotD", "[D]"},
        {"OutputZ1", "Z1"},
        {"OutputZ2", "Z2"},
    };
    for (const auto &t : triggers)
        set.add(QString::fromLatin1(t.name), check(false, QString::fromLatin1(t.caption)), kOutputCount);
    // Looked up by name here, unlike the input rows, which count from the returned id.
    for (int j = 1; j <= kOutputCount; ++j)
        set.at(set.id(QStringLiteral("OutputLabel"), j)).text = outputLabel(j);
    // Output 1 is drawn in red.
    for (int id = first; id < set.size(); ++id) {
        // The row is the name's last suffix, so this picks row 1 of each output array.
        if (set.at(id).name.endsWith(QLatin1String("_1")))
            set.at(id).colour = ControlColour::Red;
    }
}

void addScheduleArrays(ControlSet &set)
{
    const int numbers = set.add(QStringLiteral("SchNumber"), label(), kScheduleCount);
    for (int r = 1; r <= kScheduleCount; ++r)
        set.at(numbers + r - 1).text = QString::number(r);
    // Ticked and hidden at start.
    Control mode = check(true);
    mode.visible = false;
    set.add(QStringLiteral("SchMode"), mode, kScheduleCount);
    // One check per weekday in each schedule row, named SchDay_row_day.
    set.add(QStringLiteral("SchDay"), check(), kScheduleCount, kWeekDays);
    // The date and time edits start with fixed templates and no length limit; the date starts
    // hidden.
    Control date = edit(0, QStringLiteral("20  -  -  "));
    date.visible = false;
    set.add(QStringLiteral("SchDate"), date, kScheduleCount);
    set.add(QStringLiteral("SchTime1"), edit(0, QStringLiteral("  :  ")), kScheduleCount);
    set.add(QStringLiteral("SchTime2"), edit(0, QStringLiteral("  :  ")), kScheduleCount);
    set.add(QStringLiteral("SchAction"), list(scheduleActionList(), 0), kScheduleCount);
    set.add(QStringLiteral("SchWeekly"), captioned(ControlKind::Button, QStringLiteral("<")), kScheduleCount);
    set.add(QStringLiteral("SchDated"), captioned(ControlKind::Button, QStringLiteral(" >")), kScheduleCount);
    set.add(QStringLiteral("SchWholeDay"), captioned(ControlKind::Button, QStringLiteral("<-- Cały dzień")),
            kScheduleCount);
}

}  // namespace

// The calls run in this order, and adding controls earlier would shift the id of every later one.
ControlSet buildEditorControls()
{
    ControlSet set;
    addFixedControls(set);
    addInputArrays(set);
    addOutputArrays(set);
    addScheduleArrays(set);
    return set;
}

}  // namespace kavdex
