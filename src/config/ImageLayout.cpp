/*
 * Describes every field of the configuration image in one constexpr table, and imageLayout hands
 * it out as a span. Small helpers fill the positional ImageField aggregate for each kind of field.
 * For bit codecs they put the bit number in `scale`, and for constants they put the value there.
 * Row arrays get their stride from the helper: text and per-row arrays pack rows back to back,
 * while action grids use a row stride and a column stride. Each entry belongs to all families
 * unless it passes a FieldFamilies value.
 */
#include "config/ImageLayout.h"

#include "config/ValueLists.h"

namespace kavdex {

namespace {

using C = FieldCodec;

// A single text control `width` bytes long, with no rows.
constexpr ImageField text(const char *control, int offset, int width, FieldFamilies families = FieldFamilies::All)
{
    return {C::Text, control, offset, width, 1, 0, 0, 0, 0, 0, families};
}

// Rows sit `width` bytes apart, so AlarmPhone row 3 starts at 572 + 2 * 15 = 602.
constexpr ImageField texts(const char *base, int offset, int width, int rows)
{
    return {C::Text, base, offset, width, 1, 0, rows, width, 0, 0, FieldFamilies::All};
}

// The stored byte is item index * scale + add. For example, fACCU_MIN item 3 is stored as 98, and
// fAC_LEVEL item 2 is stored as 30.
constexpr ImageField index(const char *control, int offset, int scale, int add,
                           FieldFamilies families = FieldFamilies::All)
{
    return {C::Index, control, offset, 1, scale, add, 0, 0, 0, 0, families};
}

// `bitNumber` goes into the scale slot. With rows and stride 0, as used for the mask codecs, all
// rows share one field and the row picks the bit. With stride 1, each row has its own byte and the
// bit stays fixed. For example, InputZone row 10 is bit 9, held in byte maskByteOffset(176, 9) =
// 176.
constexpr ImageField bit(C codec, const char *control, int offset, int bitNumber, int rows = 0, int stride = 0)
{
    return {codec, control, offset, 1, bitNumber, 0, rows, stride, 0, 0, FieldFamilies::All};
}

// One byte for a codec that needs no parameter beyond its offset.
constexpr ImageField single(C codec, const char *control, int offset, FieldFamilies families = FieldFamilies::All)
{
    return {codec, control, offset, 1, 1, 0, 0, 0, 0, 0, families};
}

// One control per row, with rows `width` bytes apart. OutputMode and InputDeaf therefore take one
// byte per output or input.
constexpr ImageField perRow(C codec, const char *base, int offset, int rows, int width = 1)
{
    return {codec, base, offset, width, 1, 0, rows, width, 0, 0, FieldFamilies::All};
}

// The fixed value travels in the scale slot. The field has no rows and is never read from the
// editor.
constexpr ImageField constant(const char *control, int offset, int value)
{
    return {C::Constant, control, offset, 1, value, 0, 0, 0, 0, 0, FieldFamilies::All};
}

// A grid of kInputCount rows by kSlotCount columns. Cell (r, c) lies at offset + (r - 1) *
// kSlotCount + (c - 1), so each input's slots sit together.
constexpr ImageField actions(const char *base, int offset)
{
    return {C::ActionCode, base, offset, 1, 1, 0, kInputCount, kSlotCount, kSlotCount, 1, FieldFamilies::All};
}

// Entries sharing an offset are separated by family. EditDtmfPhone (NotTelmo) and rbBat1
// (TelmoOnly) both start at 3942, and inFamilies lets only one of them apply to any family. The
// same holds for CbDtmfType against rbIN4no, which lies inside the EditDtmfPhone span. The fNFC
// fields exist only for family 4. OutputParam is spelled out in full because no helper gives an
// Index field rows. The Temperature entries sit two bytes apart because each holds a signed 16-bit
// value. The configuration name and the schedule records have no entries here; their places come
// from separate constants in ImageLayout.h.
constexpr ImageField kLayout[] = {
    text("fPASSWORD", 27, 4),
    text("fPIN", 31, 4),
    text("fOBJECT", 35, 4),
    text("fOBJECT_NAME", 39, 64),
    // Option byte P1.
    bit(C::ListBit, "fECONO_MODE", 152, 0),
    bit(C::Bit, "fTEST_ON_CLIP", 152, 1),
    bit(C::Bit, "fUSE_GPRS", 152, 2),
    bit(C::Bit, "fUSE_ZONE", 152, 3),
    bit(C::Bit, "fDGG16Z", 152, 4),
    bit(C::Bit, "fARM_SIGNAL", 152, 5),
    // Option byte P2.
    bit(C::Bit, "fENABLE_CONTROL_SMS", 153, 1),
    bit(C::Bit, "fENABLE_ANY_PHONE", 153, 2),
    bit(C::Bit, "fEVENT_CNT_RESET_ON_CLIP", 153, 3),
    bit(C::InvertedBit, "cbTestPeriod", 153, 4),
    bit(C::Bit, "fLEDS_OFF", 153, 5),
    bit(C::Bit, "fGSM_OFF", 153, 6),
    // Option byte P3.
    bit(C::Bit, "fDGG16Z_SMS_OFF", 154, 2),
    bit(C::Bit, "fARM_ON_CLIP", 154, 3),
    bit(C::Bit, "rbSmsStam", 154, 4),
    bit(C::Bit, "fUSE_BACKUP_SERVER", 154, 5),
    bit(C::Bit, "rbSmsDyskam", 154, 6),
    index("fTEST_PERIOD", 155, 1, 1),
    index("fCLIP_TIME", 157, 1, 1),
    index("fRETRY_CNT", 158, 1, 1),
    index("fEVENT_CNT", 159, 1, 1),
    index("fEVENT_CNT_RESET", 160, 1, 1),
    index("fACCU_MIN", 161, 1, 95),
    index("fACCU_MAX", 162, 1, 115),
    index("fAC_LEVEL", 163, 10, 10),
    single(C::Position, "RangeAlarmSlide", 164),
    index("fAnalog_Input_3", 165, 1, 0),
    index("fAnalog_Input_4", 166, 1, 0),
    bit(C::Bit, "fWIEGANDA_ON", 171, 0),
    bit(C::Bit, "fPILOT_ON", 171, 2),
    single(C::RadioByte, "rbAutoarm1", 172),
    index("fZONE1_DELAY", 173, 5, 0),
    index("fARM_DELAY", 174, 5, 0),
    index("fBELL_TIME", 175, 1, 1),
    bit(C::InvertedMaskBit, "InputZone", 176, 0, kInputCount),
    bit(C::MaskBit, "InputSiren", 178, 0, kInputCount),
    text("fSERVER", 180, 50),
    text("fSERVER2", 230, 50),
    text("fPORT", 280, 5),
    text("fPORT2", 285, 5),
    text("fAPN", 290, 50),
    text("fAPN_USER", 340, 20),
    text("fAPN_PASS", 360, 20),
    index("fPING_TIME", 380, 1, 1),
    perRow(C::OutputMode, "OutputMode", 401, kOutputCount),
    {C::Index, "OutputParam", 410, 1, 1, 0, kOutputCount, 1, 0, 0, FieldFamilies::All},
    bit(C::Bit, "OutputWiegand", 418, 0, kOutputCount, 1),
    bit(C::Bit, "OutputPilotA", 418, 2, kOutputCount, 1),
    bit(C::Bit, "OutputPilotB", 418, 3, kOutputCount, 1),
    bit(C::Bit, "OutputPilotC", 418, 4, kOutputCount, 1),
    bit(C::Bit, "OutputPilotD", 418, 5, kOutputCount, 1),
    bit(C::Bit, "OutputZ1", 418, 6, kOutputCount, 1),
    bit(C::Bit, "OutputZ2", 418, 7, kOutputCount, 1),
    bit(C::MaskBit, "InputNC", 426, 0, kInputCount),
    // InputFlags, one byte per input from 428.
    bit(C::Bit, "InputReset", 428, 0, kInputCount, 1),
    bit(C::Bit, "InputStatus", 428, 2, kInputCount, 1),
    bit(C::Bit, "CheckBoxCzujka2", 433, 3),
    bit(C::Bit, "fANALOG_INPUT_3_ENABLE", 434, 1),
    bit(C::Bit, "fANALOG_INPUT_4_ENABLE", 435, 1),
    bit(C::Bit, "CheckBoxCzujka5", 436, 3),
    actions("AlarmAction", 444),
    actions("ReturnAction", 508),
    texts("AlarmPhone", 572, 15, kInputCount),
    texts("ReturnPhone", 812, 15, kInputCount),
    texts("PrivPhone", 1052, 15, kPrivPhoneCount),
    text("fSecurityPhone1", 1097, 15),
    text("fSecurityPhone2", 1112, 15),
    text("fSecurityPhone3", 1127, 15),
    text("fSecurityPhone4", 1142, 15),
    perRow(C::DeafTime, "InputDeaf", 1157, kInputCount),
    texts("AlarmText", 1173, 20, kInputCount),
    texts("ReturnText", 1493, 20, kInputCount),
    text("fNFC1", 1813, 20, FieldFamilies::TelmoOnly),
    text("fNFC2", 1833, 20, FieldFamilies::TelmoOnly),
    text("fNFC3", 1853, 20, FieldFamilies::TelmoOnly),
    text("fNFC4", 1873, 20, FieldFamilies::TelmoOnly),
    texts("AlarmPrivText", 1893, 64, kInputCount),
    texts("ReturnPrivText", 2917, 64, kInputCount),
    single(C::Position, "fVSYSTEM_UpDown", 3941),
    text("EditDtmfPhone", 3942, 15, FieldFamilies::NotTelmo),
    single(C::RadioByte, "rbBat1", 3942, FieldFamilies::TelmoOnly),
    single(C::RadioByte, "rbIN4no", 3943, FieldFamilies::TelmoOnly),
    index("CbDtmfType", 3957, 1, 0, FieldFamilies::NotTelmo),
    constant(nullptr, 3970, 9),
    constant("EditAckDelay", 3971, 250),
    constant("EditKissOffDelay", 3972, 50),
    texts("AddPhone", 3973, 10, kAddPhoneCount),
    texts("OutputAlias", 4533, 15, kOutputCount),
    single(C::Temperature, "EditCzujka2LevelL", 4777),
    single(C::Temperature, "EditCzujka2LevelH", 4779),
    single(C::Temperature, "EditCzujka5LevelL", 4781),
    single(C::Temperature, "EditCzujka5LevelH", 4783),
    single(C::Position, "fSUBSYSTEM_UPDOWN", 4785),
    text("EditForwardPhone", 4786, 15),
    single(C::Flag, "cbGprs4Ever", 4801),
};

}  // namespace

// The span views the static table itself, so it stays valid for the whole run of the program.
std::span<const ImageField> imageLayout()
{
    return kLayout;
}

}  // namespace kavdex
