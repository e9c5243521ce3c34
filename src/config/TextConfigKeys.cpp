/*
 * Holds the constant tables that tie each profile key name to its control name, value kind,
 * defaults and index kinds. The blocks are listed in file order, and the writer and the reader
 * both walk them in that order, so later keys can override earlier ones and the after-block steps
 * fall at fixed points. keyIndexCount turns each index kind into the number of rounds forEachKey
 * makes. The schedule keys sit in their own block list because readFrom reads them after
 * everything else and only then runs the check.
 */
#include "config/TextConfigKeys.h"

#include "config/Schedules.h"
#include "config/ValueLists.h"

namespace kavdex {

namespace {

using V = TextValue;
using I = KeyIndex;

// Unindexed keys, one line each. Radio reads only choose a control when the key is true, so the
// default of 1 on ORVEL_MODE and DTMF_SMS_VOLK decides the group when the file lacks all of its
// keys. Entries with telmoOnly are skipped outside that family.
constexpr TextKey kSingles[] = {
    {.key = "PIN", .value = V::String, .control = "fPIN"},
    {.key = "PASSWORD", .value = V::String, .control = "fPASSWORD"},
    {.key = "EVENT_COUNTER", .value = V::Index, .control = "fEVENT_CNT"},
    {.key = "EVENT_COUNTER_RESET", .value = V::Index, .control = "fEVENT_CNT_RESET"},
    {.key = "EVENT_CNT_RESET_ON_CLIP", .value = V::Bool, .control = "fEVENT_CNT_RESET_ON_CLIP", .defaultNumber = 1},
    {.key = "WIEGANDA_ON", .value = V::Bool, .control = "fWIEGANDA_ON", .defaultNumber = 1},
    {.key = "PILOT_ON", .value = V::Bool, .control = "fPILOT_ON", .defaultNumber = 1},
    {.key = "TEST_PERIOD", .value = V::Index, .control = "fTEST_PERIOD"},
    {.key = "DO_TEST", .value = V::Bool, .control = "cbTestPeriod", .defaultNumber = 1},
    {.key = "ECONO_MODE", .value = V::Index, .control = "fECONO_MODE"},
    {.key = "RETRY_COUNTER", .value = V::Index, .control = "fRETRY_CNT"},
    {.key = "CLIP_LENGTH", .value = V::Index, .control = "fCLIP_TIME", .defaultNumber = 1},
    {.key = "OBJECT", .value = V::String, .control = "fOBJECT", .defaultText = "9999"},
    {.key = "OBJECT_NAME", .value = V::String, .control = "fOBJECT_NAME"},
    {.key = "USE_ZONE", .value = V::Bool, .control = "fUSE_ZONE"},
    {.key = "ORVEL_MODE", .value = V::Radio, .control = "fORVEL", .defaultNumber = 1},
    {.key = "DGG16Z", .value = V::Radio, .control = "fDGG16Z"},
    {.key = "DGG16Z_SMS_OFF", .value = V::Bool, .control = "fDGG16Z_SMS_OFF"},
    // Written a second time; the file keeps one line.
    {.key = "CLIP_LENGTH", .value = V::Index, .control = "fCLIP_TIME", .defaultNumber = 1},
    {.key = "DGG16Z_SUBSYSTEM", .value = V::Position, .control = "fSUBSYSTEM_UPDOWN", .defaultNumber = 1},
    {.key = "VSYSTEM", .value = V::Position, .control = "fVSYSTEM_UpDown", .defaultNumber = 118},
    {.key = "DTMF_SMS_VOLK", .value = V::Radio, .control = "rbSmsVolk", .defaultNumber = 1},
    {.key = "DTMF_SMS_STAM", .value = V::Radio, .control = "rbSmsStam"},
    {.key = "DTMF_SMS_DYSKAM", .value = V::Radio, .control = "rbSmsDyskam"},
    {.key = "TEST_ON_CLIP", .value = V::Bool, .control = "fTEST_ON_CLIP"},
    {.key = "ENABLE_CONTROL_SMS", .value = V::Bool, .control = "fENABLE_CONTROL_SMS"},
    {.key = "ENABLE_ANY_PHONE", .value = V::Bool, .control = "fENABLE_ANY_PHONE"},
    {.key = "LEDS_OFF", .value = V::Bool, .control = "fLEDS_OFF"},
    {.key = "GSM_OFF", .value = V::Bool, .control = "fGSM_OFF"},
    {.key = "GSM_LEVEL", .value = V::Position, .control = "RangeAlarmSlide", .defaultNumber = 3},
    {.key = "AC_LEVEL", .value = V::Index, .control = "fAC_LEVEL", .defaultNumber = 2},
    {.key = "ACCU_MAX", .value = V::Index, .control = "fACCU_MAX"},
    {.key = "ACCU_MIN", .value = V::Index, .control = "fACCU_MIN"},
    {.key = "ANALOG_INPUT_3_ENABLE", .value = V::Bool, .control = "fANALOG_INPUT_3_ENABLE"},
    {.key = "ANALOG_INPUT_3", .value = V::Index, .control = "fAnalog_Input_3", .defaultNumber = 14},
    {.key = "ANALOG_INPUT_4_ENABLE", .value = V::Bool, .control = "fANALOG_INPUT_4_ENABLE"},
    {.key = "ANALOG_INPUT_4", .value = V::Index, .control = "fAnalog_Input_4", .defaultNumber = 14},
    {.key = "QEB_AUTOARM", .value = V::RadioPair, .control = "rbAutoarm1", .partner = "rbAutoarm0"},
    {.key = "QEB_BATTERY", .value = V::RadioPair, .control = "rbBat1", .telmoOnly = true, .partner = "rbBat0"},
    {.key = "QEB_IN4_MODE", .value = V::RadioPair, .control = "rbIN4no", .telmoOnly = true, .partner = "rbIN4nc"},
    {.key = "SENSOR_2_ENABLE", .value = V::Bool, .control = "CheckBoxCzujka2"},
    {.key = "SENSOR_5_ENABLE", .value = V::Bool, .control = "CheckBoxCzujka5"},
    {.key = "SENSOR_2_LevelH", .value = V::Float, .control = "EditCzujka2LevelH"},
    {.key = "SENSOR_2_LevelL", .value = V::Float, .control = "EditCzujka2LevelL"},
    {.key = "SENSOR_5_LevelH", .value = V::Float, .control = "EditCzujka5LevelH"},
    {.key = "SENSOR_5_LevelL", .value = V::Float, .control = "EditCzujka5LevelL"},
};

// %1 takes the outer index of the block this table is placed in; here that is the AddPhones count.
constexpr TextKey kAddPhones[] = {{.key = "ADD_PHONE.%1", .control = "AddPhone"}};
// %1 is the input and %2 is the slot, from the inner Slots index.
constexpr TextKey kAlarmActions[] = {
    {.key = "ALARM_ACTION.%1.%2", .value = V::Action, .control = "AlarmAction", .inner = I::Slots}};
constexpr TextKey kReturnActions[] = {
    {.key = "RETURN_ACTION.%1.%2", .value = V::Action, .control = "ReturnAction", .inner = I::Slots}};
constexpr TextKey kAlarmPhones[] = {{.key = "ALARM_PHONE.%1", .control = "AlarmPhone"}};
constexpr TextKey kReturnPhones[] = {{.key = "RETURN_PHONE.%1", .control = "ReturnPhone"}};
constexpr TextKey kAlarmTexts[] = {{.key = "ALARM_TEXT.%1", .control = "AlarmText"}};
constexpr TextKey kReturnTexts[] = {{.key = "RETURN_TEXT.%1", .control = "ReturnText"}};
// Both the key and the control name hold %1, so controlId finds each control by its full name
// ("fNFC1", "fNFC2", ...) rather than by index. SECURITY_PHONE below works the same way.
constexpr TextKey kNfc[] = {{.key = "NFC%1", .control = "fNFC%1", .telmoOnly = true}};
constexpr TextKey kPrivPhones[] = {{.key = "PRIV_PHONE.%1", .control = "PrivPhone"}};
constexpr TextKey kSecurityPhones[] = {{.key = "SECURITY_PHONE.%1", .control = "fSecurityPhone%1"}};
constexpr TextKey kAlarmPrivTexts[] = {{.key = "ALARM_PRIV_TEXT.%1", .control = "AlarmPrivText"}};
constexpr TextKey kReturnPrivTexts[] = {{.key = "RETURN_PRIV_TEXT.%1", .control = "ReturnPrivText"}};

constexpr TextKey kGprsDtmf[] = {
    {.key = "USE_GPRS", .value = V::Bool, .control = "fUSE_GPRS"},
    {.key = "GPRS4EVER", .value = V::Bool, .control = "cbGprs4Ever"},
    {.key = "SERVER", .control = "fSERVER"},
    {.key = "SERVER2", .control = "fSERVER2"},
    {.key = "PORT", .control = "fPORT", .defaultText = "1111"},
    {.key = "PORT2", .control = "fPORT2", .defaultText = "1111"},
    {.key = "USE_BACKUP_SERVER", .value = V::Bool, .control = "fUSE_BACKUP_SERVER"},
    {.key = "APN", .control = "fAPN", .defaultText = "internet"},
    {.key = "APN_USER", .control = "fAPN_USER"},
    {.key = "APN_PASS", .control = "fAPN_PASS"},
    {.key = "PING_TIME", .value = V::Index, .control = "fPING_TIME", .defaultNumber = 14},
    {.key = "DTMF_PHONE", .control = "EditDtmfPhone"},
    {.key = "DTMF_TYPE", .value = V::Index, .control = "CbDtmfType"},
    {.key = "FORWARD_PHONE", .control = "EditForwardPhone"},
};

// INPUT_NO defaults to 1 and INPUT_NC to 0, so an input with neither key reads as NO. The NC block
// is read after the NO block, so a true NC wins.
constexpr TextKey kInputNo[] = {{.key = "INPUT_NO.%1", .value = V::Radio, .control = "InputNO", .defaultNumber = 1}};
constexpr TextKey kInputNc[] = {{.key = "INPUT_NC.%1", .value = V::Radio, .control = "InputNC"}};
constexpr TextKey kInputDeaf[] = {{.key = "INPUT_DEAF_TIME.%1", .value = V::Index, .control = "InputDeaf"}};
constexpr TextKey kInputReset[] = {
    {.key = "INPUT_RESET.%1", .value = V::Bool, .control = "InputReset", .defaultNumber = 1}};
constexpr TextKey kInputStatus[] = {{.key = "INPUT_STATUS.%1", .value = V::Bool, .control = "InputStatus"}};

// BELL_TIME uses BellIndex, so an out-of-range or unselected entry becomes 0 on read and write.
constexpr TextKey kDelays[] = {
    {.key = "ZONE1_DELAY", .value = V::Index, .control = "fZONE1_DELAY"},
    {.key = "ARM_DELAY", .value = V::Index, .control = "fARM_DELAY"},
    {.key = "BELL_TIME", .value = V::BellIndex, .control = "fBELL_TIME"},
};

constexpr TextKey kZoneMask[] = {{.key = "ZONE_MASK1.%1", .value = V::Bool, .control = "InputZone"}};
constexpr TextKey kSirenMask[] = {{.key = "ZONE_BELL_MASK1.%1", .value = V::Bool, .control = "InputSiren"}};

// Unlike most indexed keys, the number follows the name with no dot, e.g. "OUTPUT_TYPE2".
constexpr TextKey kOutputModes[] = {{.key = "OUTPUT_TYPE%1", .value = V::OutputMode, .control = "OutputMode"}};
constexpr TextKey kOutputs[] = {
    {.key = "OUTPUT_PARAM%1", .value = V::Index, .control = "OutputParam"},
    {.key = "OUTPUT_ALIAS%1", .control = "OutputAlias"},
    {.key = "OUTPUT_PILOTA%1", .value = V::Bool, .control = "OutputPilotA"},
    {.key = "OUTPUT_PILOTB%1", .value = V::Bool, .control = "OutputPilotB"},
    {.key = "OUTPUT_PILOTC%1", .value = V::Bool, .control = "OutputPilotC"},
    {.key = "OUTPUT_PILOTD%1", .value = V::Bool, .control = "OutputPilotD"},
    {.key = "OUTPUT_WIEGANDA%1", .value = V::Bool, .control = "OutputWiegand"},
    {.key = "OUTPUT_Z1_%1", .value = V::Bool, .control = "OutputZ1"},
    {.key = "OUTPUT_Z2_%1", .value = V::Bool, .control = "OutputZ2"},
};

constexpr TextKey kArming[] = {
    {.key = "ARM_SIGNAL", .value = V::Bool, .control = "fARM_SIGNAL", .defaultNumber = 1},
    {.key = "ARM_ON_CLIP", .value = V::Bool, .control = "fARM_ON_CLIP"},
};

// Writing and reading both follow this order. kInputNo comes before kInputNc, and ForceInputModes
// runs after the NC block. Output modes come before the other output keys, and the output-mode
// change runs after them.
constexpr TextKeyBlock kConfigBlocks[] = {
    {I::None, kSingles},
    {I::AddPhones, kAddPhones},
    {I::Inputs, kAlarmActions},
    {I::Inputs, kReturnActions},
    {I::Inputs, kAlarmPhones},
    {I::Inputs, kReturnPhones},
    {I::Inputs, kAlarmTexts},
    {I::Inputs, kReturnTexts},
    {I::Nfc, kNfc},
    {I::PrivPhones, kPrivPhones},
    {I::SecurityPhones, kSecurityPhones},
    {I::Inputs, kAlarmPrivTexts},
    {I::Inputs, kReturnPrivTexts},
    {I::None, kGprsDtmf},
    {I::Inputs, kInputNo},
    {I::Inputs, kInputNc, AfterBlock::ForceInputModes},
    {I::Inputs, kInputDeaf},
    {I::Inputs, kInputReset},
    {I::Inputs, kInputStatus},
    {I::None, kDelays},
    {I::Inputs, kZoneMask},
    {I::Inputs, kSirenMask},
    {I::Outputs, kOutputModes, AfterBlock::RunOutputModeChange},
    {I::Outputs, kOutputs},
    {I::None, kArming},
};

// SCH_DAY uses the row as %1 and the day as %2. SCH_DATE_TYPE defaults to 1, so a row without that
// key reads as weekly.
constexpr TextKey kScheduleKeys[] = {
    {.key = "SCH_DAY.%1.%2", .value = V::Bool, .control = "SchDay", .inner = I::Days},
    {.key = "SCH_DATE.%1", .control = "SchDate", .defaultText = kEmptyScheduleDate},
    {.key = "SCH_TIME1.%1", .control = "SchTime1", .defaultText = kEmptyScheduleTime},
    {.key = "SCH_TIME2.%1", .control = "SchTime2", .defaultText = kEmptyScheduleTime},
    {.key = "SCH_ACTION.%1", .value = V::Index, .control = "SchAction"},
    {.key = "SCH_DATE_TYPE.%1", .value = V::ScheduleMode, .control = "SchMode", .defaultNumber = 1},
};

constexpr TextKeyBlock kScheduleBlocks[] = {
    {I::Schedules, kScheduleKeys},
};

}  // namespace

// None gives 1, so its loop runs once. A value not listed gives 0, and forEachKey then runs no
// rounds.
int keyIndexCount(KeyIndex index)
{
    switch (index) {
    case KeyIndex::None:
        return 1;
    case KeyIndex::Inputs:
        return kInputCount;
    case KeyIndex::Slots:
        return kSlotCount;
    case KeyIndex::AddPhones:
        return kAddPhoneCount;
    case KeyIndex::PrivPhones:
        return kPrivPhoneCount;
    case KeyIndex::SecurityPhones:
        return kSecurityPhoneCount;
    case KeyIndex::Nfc:
        return kNfcCount;
    case KeyIndex::Outputs:
        return kOutputCount;
    case KeyIndex::Schedules:
        return kScheduleCount;
    case KeyIndex::Days:
        return kWeekDays;
    }
    return 0;
}

// The spans view static arrays and stay valid for the whole program.
std::span<const TextKeyBlock> configKeyBlocks()
{
    return kConfigBlocks;
}

std::span<const TextKeyBlock> scheduleKeyBlocks()
{
    return kScheduleBlocks;
}

}  // namespace kavdex
