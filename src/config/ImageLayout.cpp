#include "config/ImageLayout.h"

#include "config/ValueLists.h"

namespace kavdex {

namespace {

using C = FieldCodec;

constexpr ImageField text(const char *control, const char *key, int offset, int width,
                          FieldFamilies families = FieldFamilies::All)
{
    return {C::Text, control, key, offset, width, 1, 0, 0, 0, 0, 0, families};
}

constexpr ImageField texts(const char *base, const char *key, int offset, int width, int rows)
{
    return {C::Text, base, key, offset, width, 1, 0, rows, width, 0, 0, FieldFamilies::All};
}

constexpr ImageField index(const char *control, const char *key, int offset, int scale, int add,
                           FieldFamilies families = FieldFamilies::All)
{
    return {C::Index, control, key, offset, 1, scale, add, 0, 0, 0, 0, families};
}

constexpr ImageField bit(C codec, const char *control, const char *key, int offset, int bitNumber,
                         int rows = 0, int stride = 0)
{
    return {codec, control, key, offset, 1, bitNumber, 0, rows, stride, 0, 0, FieldFamilies::All};
}

constexpr ImageField single(C codec, const char *control, const char *key, int offset,
                            FieldFamilies families = FieldFamilies::All)
{
    return {codec, control, key, offset, 1, 1, 0, 0, 0, 0, 0, families};
}

constexpr ImageField perRow(C codec, const char *base, const char *key, int offset, int rows, int width = 1)
{
    return {codec, base, key, offset, width, 1, 0, rows, width, 0, 0, FieldFamilies::All};
}

constexpr ImageField constant(const char *control, int offset, int value)
{
    return {C::Constant, control, nullptr, offset, 1, value, 0, 0, 0, 0, 0, FieldFamilies::All};
}

constexpr ImageField actions(const char *base, const char *key, int offset)
{
    return {C::ActionCode, base, key, offset, 1, 1, 0, kInputCount, kSlotCount, kSlotCount, 1, FieldFamilies::All};
}

constexpr ImageField kLayout[] = {
    text("fPASSWORD", "PASSWORD", 27, 4),
    text("fPIN", "PIN", 31, 4),
    text("fOBJECT", "OBJECT", 35, 4),
    text("fOBJECT_NAME", "OBJECT_NAME", 39, 64),
    // Option byte P1.
    bit(C::ListBit, "fECONO_MODE", "ECONO_MODE", 152, 0),
    bit(C::Bit, "fTEST_ON_CLIP", "TEST_ON_CLIP", 152, 1),
    bit(C::Bit, "fUSE_GPRS", "USE_GPRS", 152, 2),
    bit(C::Bit, "fUSE_ZONE", "USE_ZONE", 152, 3),
    bit(C::Bit, "fDGG16Z", "DGG16Z", 152, 4),
    bit(C::Bit, "fARM_SIGNAL", "ARM_SIGNAL", 152, 5),
    // Option byte P2.
    bit(C::Bit, "fENABLE_CONTROL_SMS", "ENABLE_CONTROL_SMS", 153, 1),
    bit(C::Bit, "fENABLE_ANY_PHONE", "ENABLE_ANY_PHONE", 153, 2),
    bit(C::Bit, "fEVENT_CNT_RESET_ON_CLIP", "EVENT_CNT_RESET_ON_CLIP", 153, 3),
    bit(C::InvertedBit, "cbTestPeriod", "DO_TEST", 153, 4),
    bit(C::Bit, "fLEDS_OFF", "LEDS_OFF", 153, 5),
    bit(C::Bit, "fGSM_OFF", "GSM_OFF", 153, 6),
    // Option byte P3.
    bit(C::Bit, "fDGG16Z_SMS_OFF", "DGG16Z_SMS_OFF", 154, 2),
    bit(C::Bit, "fARM_ON_CLIP", "ARM_ON_CLIP", 154, 3),
    bit(C::Bit, "rbSmsStam", "DTMF_SMS_STAM", 154, 4),
    bit(C::Bit, "fUSE_BACKUP_SERVER", "USE_BACKUP_SERVER", 154, 5),
    bit(C::Bit, "rbSmsDyskam", "DTMF_SMS_DYSKAM", 154, 6),
    index("fTEST_PERIOD", "TEST_PERIOD", 155, 1, 1),
    index("fCLIP_TIME", "CLIP_LENGTH", 157, 1, 1),
    index("fRETRY_CNT", "RETRY_COUNTER", 158, 1, 1),
    index("fEVENT_CNT", "EVENT_COUNTER", 159, 1, 1),
    index("fEVENT_CNT_RESET", "EVENT_COUNTER_RESET", 160, 1, 1),
    index("fACCU_MIN", "ACCU_MIN", 161, 1, 95),
    index("fACCU_MAX", "ACCU_MAX", 162, 1, 115),
    index("fAC_LEVEL", "AC_LEVEL", 163, 10, 10),
    single(C::Position, "RangeAlarmSlide", "GSM_LEVEL", 164),
    index("fAnalog_Input_3", "ANALOG_INPUT_3", 165, 1, 0),
    index("fAnalog_Input_4", "ANALOG_INPUT_4", 166, 1, 0),
    bit(C::Bit, "fWIEGANDA_ON", "WIEGANDA_ON", 171, 0),
    bit(C::Bit, "fPILOT_ON", "PILOT_ON", 171, 2),
    single(C::RadioByte, "rbAutoarm1", "QEB_AUTOARM", 172),
    index("fZONE1_DELAY", "ZONE1_DELAY", 173, 5, 0),
    index("fARM_DELAY", "ARM_DELAY", 174, 5, 0),
    index("fBELL_TIME", "BELL_TIME", 175, 1, 1),
    bit(C::InvertedMaskBit, "InputZone", "ZONE_MASK1.", 176, 0, kInputCount),
    bit(C::MaskBit, "InputSiren", "ZONE_BELL_MASK1.", 178, 0, kInputCount),
    text("fSERVER", "SERVER", 180, 50),
    text("fSERVER2", "SERVER2", 230, 50),
    text("fPORT", "PORT", 280, 5),
    text("fPORT2", "PORT2", 285, 5),
    text("fAPN", "APN", 290, 50),
    text("fAPN_USER", "APN_USER", 340, 20),
    text("fAPN_PASS", "APN_PASS", 360, 20),
    index("fPING_TIME", "PING_TIME", 380, 1, 1),
    perRow(C::OutputMode, "OutputMode", "OUTPUT_TYPE", 401, kOutputCount),
    {C::Index, "OutputParam", "OUTPUT_PARAM", 410, 1, 1, 0, kOutputCount, 1, 0, 0, FieldFamilies::All},
    bit(C::Bit, "OutputWiegand", "OUTPUT_WIEGANDA", 418, 0, kOutputCount, 1),
    bit(C::Bit, "OutputPilotA", "OUTPUT_PILOTA", 418, 2, kOutputCount, 1),
    bit(C::Bit, "OutputPilotB", "OUTPUT_PILOTB", 418, 3, kOutputCount, 1),
    bit(C::Bit, "OutputPilotC", "OUTPUT_PILOTC", 418, 4, kOutputCount, 1),
    bit(C::Bit, "OutputPilotD", "OUTPUT_PILOTD", 418, 5, kOutputCount, 1),
    bit(C::Bit, "OutputZ1", "OUTPUT_Z1_", 418, 6, kOutputCount, 1),
    bit(C::Bit, "OutputZ2", "OUTPUT_Z2_", 418, 7, kOutputCount, 1),
    bit(C::MaskBit, "InputNC", "INPUT_NC.", 426, 0, kInputCount),
    // InputFlags, one byte per input from 428.
    bit(C::Bit, "InputReset", "INPUT_RESET.", 428, 0, kInputCount, 1),
    bit(C::Bit, "InputStatus", "INPUT_STATUS.", 428, 2, kInputCount, 1),
    bit(C::Bit, "CheckBoxCzujka2", "SENSOR_2_ENABLE", 433, 3),
    bit(C::Bit, "fANALOG_INPUT_3_ENABLE", "ANALOG_INPUT_3_ENABLE", 434, 1),
    bit(C::Bit, "fANALOG_INPUT_4_ENABLE", "ANALOG_INPUT_4_ENABLE", 435, 1),
    bit(C::Bit, "CheckBoxCzujka5", "SENSOR_5_ENABLE", 436, 3),
    actions("AlarmAction", "ALARM_ACTION.", 444),
    actions("ReturnAction", "RETURN_ACTION.", 508),
    texts("AlarmPhone", "ALARM_PHONE.", 572, 15, kInputCount),
    texts("ReturnPhone", "RETURN_PHONE.", 812, 15, kInputCount),
    texts("PrivPhone", "PRIV_PHONE.", 1052, 15, kPrivPhoneCount),
    text("fSecurityPhone1", "SECURITY_PHONE.1", 1097, 15),
    text("fSecurityPhone2", "SECURITY_PHONE.2", 1112, 15),
    text("fSecurityPhone3", "SECURITY_PHONE.3", 1127, 15),
    text("fSecurityPhone4", "SECURITY_PHONE.4", 1142, 15),
    perRow(C::DeafTime, "InputDeaf", "INPUT_DEAF_TIME.", 1157, kInputCount),
    texts("AlarmText", "ALARM_TEXT.", 1173, 20, kInputCount),
    texts("ReturnText", "RETURN_TEXT.", 1493, 20, kInputCount),
    text("fNFC1", "NFC1", 1813, 20, FieldFamilies::TelmoOnly),
    text("fNFC2", "NFC2", 1833, 20, FieldFamilies::TelmoOnly),
    text("fNFC3", "NFC3", 1853, 20, FieldFamilies::TelmoOnly),
    text("fNFC4", "NFC4", 1873, 20, FieldFamilies::TelmoOnly),
    texts("AlarmPrivText", "ALARM_PRIV_TEXT.", 1893, 64, kInputCount),
    texts("ReturnPrivText", "RETURN_PRIV_TEXT.", 2917, 64, kInputCount),
    single(C::Position, "fVSYSTEM_UpDown", "VSYSTEM", 3941),
    text("EditDtmfPhone", "DTMF_PHONE", 3942, 15, FieldFamilies::NotTelmo),
    single(C::RadioByte, "rbBat1", "QEB_BATTERY", 3942, FieldFamilies::TelmoOnly),
    single(C::RadioByte, "rbIN4no", "QEB_IN4_MODE", 3943, FieldFamilies::TelmoOnly),
    index("CbDtmfType", "DTMF_TYPE", 3957, 1, 0, FieldFamilies::NotTelmo),
    constant(nullptr, 3970, 9),
    constant("EditAckDelay", 3971, 250),
    constant("EditKissOffDelay", 3972, 50),
    texts("AddPhone", "ADD_PHONE.", 3973, 10, kAddPhoneCount),
    texts("OutputAlias", "OUTPUT_ALIAS", 4533, 15, kOutputCount),
    single(C::Temperature, "EditCzujka2LevelL", "SENSOR_2_LevelL", 4777),
    single(C::Temperature, "EditCzujka2LevelH", "SENSOR_2_LevelH", 4779),
    single(C::Temperature, "EditCzujka5LevelL", "SENSOR_5_LevelL", 4781),
    single(C::Temperature, "EditCzujka5LevelH", "SENSOR_5_LevelH", 4783),
    single(C::Position, "fSUBSYSTEM_UPDOWN", "DGG16Z_SUBSYSTEM", 4785),
    text("EditForwardPhone", "FORWARD_PHONE", 4786, 15),
    single(C::Flag, "cbGprs4Ever", "GPRS4EVER", 4801),
};

}  // namespace

std::span<const ImageField> imageLayout()
{
    return kLayout;
}

}  // namespace kavdex
