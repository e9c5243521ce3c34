/*
 * Wires the editor's behaviour into EditorModel. State rules keep dependent controls in step with
 * a check box, counter or text, click handlers change whole columns of input rows, and handlers
 * rebuild an output's parameter list from its mode. installEditorRules registers each rule and
 * runs it once, so the initial state agrees with the controls, then installs the many-row,
 * schedule and preset buttons. applyFamily stores the chosen family and adapts captions, limits
 * and visibility to it. The action-cell helpers treat a cell's text as an entry of its item list,
 * whose index is the action code and picks the cell's colour.
 */
#include "config/EditorRules.h"

#include "config/EditorModel.h"
#include "config/Presets.h"
#include "config/Schedules.h"
#include "config/ValueLists.h"

#include <cmath>

namespace kavdex {

namespace {

QString str(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// The zone group and the centralka button follow the check box; the button's image index is 17
// when on and 18 when off.
void ruleUseZone(EditorModel &m, int id)
{
    const bool on = m.checked(id);
    m.setVisible(m.id(str("GroupZone")), on);
    const int button = m.id(str("centralkaButton"));
    m.setChecked(button, on);
    m.setImageIndex(button, on ? 17 : 18);
}

void ruleAnyPhone(EditorModel &m, int id)
{
    // The security phones are shown only while fENABLE_ANY_PHONE is unticked.
    const bool show = !m.checked(id);
    for (int n = 1; n <= kSecurityPhoneCount; ++n)
        m.setVisible(m.id(str("fSecurityPhone") + QString::number(n)), show);
    m.setVisible(m.id(str("SecurityPhoneLabel")), show);
}

// Ignores the id and reads the enable box itself, so the result is the same whichever control
// triggers the rule.
void ruleAnalog3(EditorModel &m, int)
{
    m.setEnabled(m.id(str("fAnalog_Input_3")), m.checked(m.id(str("fANALOG_INPUT_3_ENABLE"))));
}

void ruleAnalog4(EditorModel &m, int)
{
    m.setEnabled(m.id(str("fAnalog_Input_4")), m.checked(m.id(str("fANALOG_INPUT_4_ENABLE"))));
}

void ruleTestPeriod(EditorModel &m, int id)
{
    // The period list is usable only while the box is ticked, and the panel is shown only while it
    // is unticked.
    const bool on = m.checked(id);
    m.setEnabled(m.id(str("fTEST_PERIOD")), on);
    m.setVisible(m.id(str("PanelTestPeriod")), !on);
}

void ruleInputStatus(EditorModel &m, int id)
{
    // The input number is the part of the control's name between its first and second underscore;
    // a part that is not a number gives 0.
    const int input = m.control(id).name.section(QLatin1Char('_'), 1, 1).toInt();
    // A ticked status box hides that input's four SMS texts.
    const bool show = !m.checked(id);
    for (const char *base : {"AlarmText", "ReturnText", "AlarmPrivText", "ReturnPrivText"})
        m.setVisible(m.id(str(base), input), show);
}

void ruleObject(EditorModel &m, int id)
{
    // Every change of fOBJECT is copied to fGPRS_OBJECT, whose click brings fOBJECT into view on
    // the parameters page.
    m.setText(m.id(str("fGPRS_OBJECT")), m.text(id));
}

void ruleRange(EditorModel &m, int id)
{
    // Scales the slider position to a percentage: 30 gives 100%, and 2 gives 6.67, rounded to 7%.
    const long percent = std::lround(m.position(id) * 3.3333333333);
    m.setText(m.id(str("rangeAlarm")), QString::number(percent) + QLatin1Char('%'));
}

void ruleCounterText(EditorModel &m, int id, const char *display)
{
    m.setText(m.id(str(display)), QString::number(m.position(id)));
}

// Puts the entry after `source`'s into slot `slot` of the given inputs.
void switchAll(EditorModel &m, const char *base, int sourceInput, int slot, int firstInput)
{
    // The source cell's list serves every input. A text not in the list counts as index -1, so the
    // next entry is 0. Example: with four entries and index 2 shown, every input gets code 3; with
    // the last entry shown, every input gets 0.
    const int source = m.id(str(base), sourceInput, slot);
    const QStringList &items = m.control(source).items;
    if (items.isEmpty())
        return;
    const int next = static_cast<int>((items.indexOf(m.text(source)) + 1) % items.size());
    // The source input is updated as well.
    for (int i = firstInput; i <= kInputCount; ++i)
        showActionCode(m, m.id(str(base), i, slot), next);
}

void setTextAll(EditorModel &m, const char *base, const QString &text, int firstInput = 1)
{
    for (int i = firstInput; i <= kInputCount; ++i)
        m.setText(m.id(str(base), i), text);
}

void installManyRowButtons(EditorModel &m)
{
    // Inputs 1..4 are skipped; their NO/NC states are fixed by the defaults.
    const auto chooseAll = [](const char *base) {
        return [base](EditorModel &model) {
            for (int i = 5; i <= kInputCount; ++i)
                model.choose(model.id(str(base), i));
        };
    };
    m.addClickHandler(str("setNC"), chooseAll("InputNC"));
    m.addClickHandler(str("setNO"), chooseAll("InputNO"));
    const auto invertAll = [](const char *base, int first) {
        return [base, first](EditorModel &model) {
            // Input 2's state is the reference: if it is ticked, every input from `first` is
            // unticked, and the other way round, so a mixed column becomes uniform.
            const bool value = !model.checked(model.id(str(base), 2));
            for (int i = first; i <= kInputCount; ++i)
                model.setChecked(model.id(str(base), i), value);
        };
    };
    // Reset starts at input 2, as the defaults disable input 1's reset box.
    m.addClickHandler(str("setReset"), invertAll("InputReset", 2));
    m.addClickHandler(str("setStatus"), invertAll("InputStatus", 1));

    const struct {
        const char *button;
        const char *base;
        int slot;
    } switches[] = {
        {"setAlarm", "AlarmAction", 1}, {"setReturn", "ReturnAction", 1}, {"Image9", "AlarmAction", 2},
        {"Image10", "AlarmAction", 3},  {"Image11", "AlarmAction", 4},    {"Image12", "ReturnAction", 2},
        {"Image13", "ReturnAction", 3}, {"Image14", "ReturnAction", 4},
    };
    for (const auto &s : switches) {
        // Input 1 has no return event: the return columns follow input 2.
        const bool alarm = QLatin1String(s.base) == QLatin1String("AlarmAction");
        const char *base = s.base;
        const int slot = s.slot;
        m.addClickHandler(str(s.button), [base, slot, alarm](EditorModel &model) {
            // Alarm columns start at input 1 and return columns at input 2, both as the source and
            // as the first target.
            switchAll(model, base, alarm ? 1 : 2, slot, alarm ? 1 : 2);
        });
    }

    m.addClickHandler(str("AlaramPhoneRepeat"), [](EditorModel &model) {
        // Copies input 1's alarm phone to inputs 2 onward.
        setTextAll(model, "AlarmPhone", model.text(model.id(str("AlarmPhone"), 1)), 2);
    });
    m.addClickHandler(str("Image2"), [](EditorModel &model) {
        // Input 2's return phone goes to inputs 3 onward, since the return column begins at input
        // 2.
        setTextAll(model, "ReturnPhone", model.text(model.id(str("ReturnPhone"), 2)), 3);
    });
    m.addClickHandler(str("AlarmPhoneCopy"), [](EditorModel &model) {
        model.setText(model.id(str("ReturnPhone"), 2), model.text(model.id(str("AlarmPhone"), 1)));
    });
    m.addClickHandler(str("Image3"), [](EditorModel &model) {
        model.setText(model.id(str("AlarmPhone"), 1), model.text(model.id(str("ReturnPhone"), 2)));
    });
    const struct {
        const char *button;
        const char *base;
    } clears[] = {
        {"clearAlarmPhone", "AlarmPhone"}, {"clearReturnPhone", "ReturnPhone"}, {"Image17", "AlarmText"},
        {"Image18", "ReturnText"},         {"Image20", "AlarmPrivText"},        {"Image21", "ReturnPrivText"},
        {"Image22", "InputDescription"},
    };
    for (const auto &c : clears) {
        const char *base = c.base;
        // Each of these buttons empties its column for every input from 1.
        m.addClickHandler(str(c.button), [base](EditorModel &model) { setTextAll(model, base, {}); });
    }
    // Image23 empties the lines of the Opis memo.
    m.addClickHandler(str("Image23"), [](EditorModel &model) { model.setLines(model.id(str("Opis")), {}); });
}

}  // namespace

// Linear lookup; a button not in the table gets an empty hint.
QString manyRowButtonHint(const QString &button)
{
    static const struct {
        const char *button;
        const char *hint;
    } hints[] = {
        {"setNC", "Zmien wszystkie"},
        {"setNO", "Zmien wszystkie"},
        {"setReset", "Zmien wszystkie"},
        {"setStatus", "Zmien wszystkie"},
        {"setAlarm", "Zmien wszystkie"},
        {"setReturn", "Zmien wszystkie"},
        {"Image9", "Przelacz wszystkie"},
        {"Image10", "Przelacz wszystkie"},
        {"Image11", "Przelacz wszystkie"},
        {"Image12", "Przelacz wszystkie"},
        {"Image13", "Przelacz wszystkie"},
        {"Image14", "Przelacz wszystkie"},
        {"AlaramPhoneRepeat", "Kopiuj telefon wejścia 1 do wszystkich wejść"},
        {"Image2", "Kopiuj telefon powrotu wejścia 2 do kolejnych wejść"},
        {"AlarmPhoneCopy", "Kopiuj telefon alarmu wejścia 1 do telefonu powrotu wejścia 2"},
        {"Image3", "Kopiuj telefon powrotu wejścia 2 do telefonu alarmu wejścia 1"},
        {"clearAlarmPhone", "Wyczyść wszystkie telefony alarmu"},
        {"clearReturnPhone", "Wyczyść wszystkie telefony powrotu"},
        {"Image17", "Wyczyść wszystkie teksty alarmu"},
        {"Image18", "Wyczyść wszystkie teksty powrotu"},
        {"Image20", "Wyczyść wszystkie prywatne teksty alarmu"},
        {"Image21", "Wyczyść wszystkie prywatne teksty powrotu"},
        {"Image22", "Wyczyść wszystkie opisy wejść"},
        {"Image23", "Wyczyść opis"},
    };
    for (const auto &entry : hints) {
        if (button == QLatin1String(entry.button))
            return QString::fromUtf8(entry.hint);
    }
    return {};
}

void installEditorRules(EditorModel &m)
{
    struct StateRule {
        const char *control;
        EditorModel::Rule rule;
    };
    const StateRule rules[] = {
        {"fUSE_ZONE", ruleUseZone},
        {"fENABLE_ANY_PHONE", ruleAnyPhone},
        {"fANALOG_INPUT_3_ENABLE", ruleAnalog3},
        {"fANALOG_INPUT_4_ENABLE", ruleAnalog4},
        {"fEVENT_CNT_RESET_ON_CLIP", ruleAnalog4},
        {"cbTestPeriod", ruleTestPeriod},
        {"fOBJECT", ruleObject},
        {"RangeAlarmSlide", ruleRange},
        {"fSUBSYSTEM_UPDOWN", [](EditorModel &model, int id) { ruleCounterText(model, id, "fSUBSYSTEM"); }},
        {"fVSYSTEM_UpDown", [](EditorModel &model, int id) { ruleCounterText(model, id, "fVSYSTEM"); }},
    };
    for (const StateRule &r : rules) {
        const int id = m.id(str(r.control));
        m.addRule(id, r.rule);
        // Each rule is run once right after it is attached, so dependent controls match the state
        // the controls already hold before any change.
        r.rule(m, id);
    }
    // Each input row's status box gets the same rule, which finds its input from the box's name.
    for (int i = 1; i <= kInputRows; ++i) {
        const int id = m.id(str("InputStatus"), i);
        m.addRule(id, ruleInputStatus);
        ruleInputStatus(m, id);
    }

    m.addClickHandler(str("centralkaButton"), [](EditorModel &model) {
        const int id = model.id(str("fUSE_ZONE"));
        model.setChecked(id, !model.checked(id));
    });
    m.addClickHandler(str("fGPRS_OBJECT"),
                      [](EditorModel &model) { Q_EMIT model.pageRequested(str("TabParametry"), str("fOBJECT")); });
    for (int j = 1; j <= kOutputCount; ++j) {
        // Keyed by the mode list's object name, so userSelect on that list rebuilds the output's
        // parameter list.
        m.addClickHandler(m.control(m.id(str("OutputMode"), j)).name,
                          [j](EditorModel &model) { outputModeChanged(model, j); });
    }
    installManyRowButtons(m);
    installScheduleButtons(m);
    installPresetButtons(m);
}

void applyFamily(EditorModel &m, EditorFamily family)
{
    // Stored before the family's changes; None and Varno change nothing else.
    m.setFamilyValue(family);
    switch (family) {
    case EditorFamily::None:
    case EditorFamily::Varno:
        break;
    case EditorFamily::Fendrik:
        m.setCaption(m.id(str("SchGroup")), str(" Harmonogramy "));
        m.setCaption(m.id(str("fWIEGANDA_ON")),
                     QStringLiteral("Włącz obsługę zewnętrzengo czytnika tagów RFID Wiegand (Z1=Data 0, Z2=Data 1)"));
        m.setCaption(m.id(str("fPILOT_ON")), QStringLiteral("Włącz obsługę wewnętrzengo czytnika pilotów 433 MHz"));
        m.setChecked(m.id(str("fPILOT_ON")), true);
        m.setCaption(m.id(str("Button4kNumbers")), QStringLiteral(">>> Zarządzaj 4000 numerów uprawnionych <<<"));
        m.setCaption(m.id(str("Button56numbers")), QStringLiteral(">>> Dodatkowe 56 numerów sterujących <<<"));
        m.setVisible(m.id(str("cbVerify")), false);
        break;
    case EditorFamily::Darso:
        for (int i = 1; i <= kInputRows; ++i) {
            for (const char *base : {"AlarmPhone", "ReturnPhone"}) {
                // Only input 1's alarm phone stays; every other alarm and return phone is hidden
                // and disabled.
                if (i == 1 && QLatin1String(base) == QLatin1String("AlarmPhone"))
                    continue;
                m.setVisible(m.id(str(base), i), false);
                m.setEnabled(m.id(str(base), i), false);
            }
            for (const char *base : {"AlarmAction", "ReturnAction"}) {
                const int cell = m.id(str(base), i, 1);
                const QString text = m.text(cell);
                // Slot 1 of each alarm and return cell switches to the family's own action list.
                m.setItems(cell, actionList(kDarsoSlot1Actions));
                m.setText(cell, text);
            }
        }
        // The object field takes three characters. Setting its text afterwards also copies it to
        // fGPRS_OBJECT through ruleObject.
        m.setMaxLength(m.id(str("fOBJECT")), 3);
        m.setText(m.id(str("fOBJECT")), str("000"));
        m.setColour(m.id(str("PanelTestPeriod")), ControlColour::Red);
        m.setVisible(m.id(str("cbVerify")), false);
        break;
    case EditorFamily::Telmo:
        m.setText(m.id(str("PasswordLabel")), str("Haslo do konfiguracji:"));
        m.setText(m.id(str("ForwardPhoneLabel")), QStringLiteral("Numer do przekazywania SMSów"));
        m.setText(m.id(str("ServerLabel")), str("Adres serwera"));
        for (int n = 1; n <= kNfcCount; ++n)
            m.setMaxLength(m.id(str("fNFC") + QString::number(n)), 20);
        m.setText(m.id(str("fSERVER")), str(kTelmoDefaultServer));
        m.setVisible(m.id(str("cbVerify")), false);
        m.setVisible(m.id(str("cbSlow")), false);
        break;
    }
}

void outputModeChanged(EditorModel &m, int output)
{
    const int param = m.id(str("OutputParam"), output);
    const int label = m.id(str("OutputParamLabel"), output);
    switch (m.itemIndex(m.id(str("OutputMode"), output))) {
    case kOutputModeInputState:
        m.setText(label, QStringLiteral("Które wejście:"));
        m.setItems(param, inputNames());
        m.setVisible(param, true);
        break;
    case kOutputModeMonoClip:
    case kOutputModeMonoSms:
        m.setText(label, QStringLiteral("Czas załączenia:"));
        m.setItems(param, pulseTimeList());
        m.setVisible(param, true);
        break;
    case kOutputModeSiren:
        // Siren keeps its label and list as they are; only the index and width below change.
        break;
    default:
        // Emptied as well as hidden, so that the parameter byte of such an
        // output does not depend on the modes it had before.
        m.setText(label, QString());
        m.setItems(param, {});
        m.setVisible(param, false);
        break;
    }
    // Runs after the list is replaced, so the first entry is chosen; with an empty list the index
    // stays -1.
    m.setItemIndex(param, 0);
    m.setWidth(param, 60);
}

void cycleActionCell(EditorModel &m, int id)
{
    const Control &cell = m.control(id);
    const qsizetype index = cell.items.indexOf(cell.text);
    // A text outside the list leaves the cell as it is; otherwise the code wraps from the last
    // entry back to 0.
    if (index < 0)
        return;
    showActionCode(m, id, static_cast<int>((index + 1) % cell.items.size()));
}

void showActionCode(EditorModel &m, int id, int code)
{
    const QStringList &items = m.control(id).items;
    // An unknown code clears the text and takes the colour of code 0.
    const bool known = code >= 0 && code < items.size();
    m.setText(id, known ? items.at(code) : QString());
    m.setColour(id, actionColour(known ? code : 0));
}

int actionCodeOf(const EditorModel &m, int id)
{
    const Control &cell = m.control(id);
    // Empty or unknown text reads as code 0, the same as the first entry.
    return std::max<int>(0, static_cast<int>(cell.items.indexOf(cell.text)));
}

std::optional<QChar> filterSmsTextKey(EditorFamily family, QChar key)
{
    // Only family Darso filters keys; for it, backspace always passes.
    if (family != EditorFamily::Darso || key == QLatin1Char('\b'))
        return key;
    // Non-ASCII digits are rejected.
    if (key.isDigit() && key.unicode() < 128)
        return key;
    const QChar upper = key.toUpper();
    // Lowercase a..f come back in uppercase, e.g. 'e' gives 'E'; 'g' and all other keys are
    // refused.
    if (upper >= QLatin1Char('A') && upper <= QLatin1Char('F'))
        return upper;
    return std::nullopt;
}

}  // namespace kavdex
