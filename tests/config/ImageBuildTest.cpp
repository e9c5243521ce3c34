/*
 * Builds configuration images from editor state and checks bytes, words and texts at fixed
 * offsets. It then checks the reverse path by showing an image in a fresh editor. allZero checks
 * ranges that must stay empty. fillEditor sets every kind of field, so the parameterised RoundTrip
 * test can build, show and build again for each family and compare every byte outside the date
 * stamp. Several tests also confirm that build writes back into controls, such as rounded
 * temperatures or values forced by a family.
 */
#include "ConfigTestSupport.h"

#include "config/ValueLists.h"

#include <gtest/gtest.h>

namespace kavdex::test {
namespace {

// Both ends are included, and a range with from greater than to returns true.
bool allZero(const ConfigImage &image, int from, int to)
{
    for (int o = from; o <= to; ++o) {
        if (image.byte(o) != 0)
            return false;
    }
    return true;
}

TEST(BuildImage, NewConfigurationOfFamily1)
{
    Editor e(EditorFamily::Varno);
    e.build();
    EXPECT_EQ(e.image.text(31, 4), s("7351"));
    EXPECT_EQ(e.image.text(35, 4), s("0001"));
    EXPECT_TRUE(allZero(e.image, 27, 30));  // empty password
    EXPECT_EQ(e.image.text(103, 19), s("2024-03-05 14:05:09"));
    EXPECT_EQ(e.image.text(122, 30), s("new.orv"));
    EXPECT_EQ(e.byte(155), 144);
    EXPECT_EQ(e.byte(152) & 1, 0);        // economy "NIE"
    EXPECT_EQ(e.byte(153), 0x02 | 0x08);  // control SMS, counter reset by CLIP; periodic test on
    EXPECT_EQ(e.byte(163), 30);           // AC level "3"
    EXPECT_EQ(e.byte(165), 14);
    EXPECT_EQ(e.byte(3941), 118);
    EXPECT_EQ(e.byte(4785), 1);
    // Each of the 27 eight-byte records starting at 4802 begins with 0x80, and its other seven
    // bytes are zero.
    for (int r = 0; r < 27; ++r) {
        EXPECT_EQ(e.byte(4802 + 8 * r), 0x80) << r;
        EXPECT_TRUE(allZero(e.image, 4803 + 8 * r, 4809 + 8 * r)) << r;
    }
    EXPECT_EQ(e.byte(3970), 9);
    EXPECT_EQ(e.byte(3971), 250);
    EXPECT_EQ(e.byte(3972), 50);
    // Inclusive ranges that a new configuration leaves zero.
    for (const auto &[from, to] : {std::pair{0, 26},
                                   {156, 156},
                                   {167, 170},
                                   {381, 400},
                                   {409, 409},
                                   {443, 443},
                                   {1813, 1892},
                                   {3958, 3969},
                                   {4653, 4776},
                                   {5018, 5119}})
        EXPECT_TRUE(allZero(e.image, from, to)) << from << ".." << to;
    // Zone box of input 6 ticked: inverted mask has every bit of inputs 1..15 but 6.
    EXPECT_EQ(e.image.word(176), 0x7FFF & ~(1 << 5));
    // Inactive outputs, their parameter list empty (no entry chosen).
    EXPECT_EQ(e.byte(401), 255);
    EXPECT_EQ(e.byte(410), 255);
}

TEST(BuildImage, BeforeTheFamilyIsChosenTheObjectKeepsItsDesignText)
{
    // Here only loadDefaults fills the model, with no family chosen, so fOBJECT keeps the text
    // "9999".
    EditorModel model;
    QByteArray phoneBase;
    loadDefaults(model, phoneBase);
    EXPECT_EQ(model.text(model.id(s("fOBJECT"))), s("9999"));
    EXPECT_EQ(model.configName(), s("new.orv"));
}

TEST(BuildImage, InputOneAlarmValuesAreCopiedToItsReturnSlots)
{
    Editor e;
    e.model.setText(e.id("AlarmPhone", 1), s("+48601"));
    e.model.setText(e.id("AlarmText", 1), s("Test"));
    e.model.setText(e.id("AlarmPrivText", 1), s("Prywatny test"));
    // One click from empty sets SMS, first in slot 2 and then in slot 1.
    e.model.userClick(s("AlarmAction_1_2"));
    e.model.userClick(s("AlarmAction_1_1"));
    e.build();
    // Each tuple gives the input-1 field offset, the offset of its return copy and the number of
    // bytes compared.
    for (const auto &[from, to, length] : {std::tuple{444, 508, 4}, {572, 812, 15}, {1173, 1493, 20}, {1893, 2917, 64}})
        EXPECT_EQ(QByteArray(e.image.data() + from, length), QByteArray(e.image.data() + to, length)) << to;
    // Input 1's SMS codes also appear in its return slots as 1.
    EXPECT_EQ(e.byte(508), 1);
    EXPECT_EQ(e.byte(509), 1);
}

TEST(BuildImage, NcInputSetsOnlyItsMaskBit)
{
    Editor e;
    e.model.choose(e.id("InputNC", 7));
    e.model.choose(e.id("InputNC", 10));
    e.build();
    // Inputs 7 and 10 set bits 6 and 9 of the mask word. Their bytes at 434 and 437 stay zero.
    EXPECT_EQ(e.image.word(426), (1 << 6) | (1 << 9));
    EXPECT_EQ(e.byte(427 + 7), 0);
    EXPECT_EQ(e.byte(427 + 10), 0);
}

TEST(BuildImage, TemperatureLevelsAreStoredInTenthsAndRewritten)
{
    Editor e;
    e.model.setText(e.id("EditCzujka2LevelL"), s("0.3"));
    e.model.setText(e.id("EditCzujka2LevelH"), s("-4.7"));
    e.model.setText(e.id("EditCzujka5LevelL"), s("1.25"));
    e.model.setText(e.id("EditCzujka5LevelH"), s("zimno"));
    e.build();
    // 0.3 is stored as 3. -4.7 is -47, which is 0xFFD1 as a signed word, with the high byte first.
    EXPECT_EQ(e.image.signedWord(4777), 3);
    EXPECT_EQ(e.byte(4779), 0xFF);
    EXPECT_EQ(e.byte(4780), 0xD1);
    EXPECT_EQ(e.image.signedWord(4781), 13);
    // The build rewrites the edits with their stored value: 1.25 rounds to "1.3", and "zimno"
    // becomes "0.0".
    EXPECT_EQ(e.text("EditCzujka5LevelL"), s("1.3"));
    EXPECT_EQ(e.text("EditCzujka5LevelH"), s("0.0"));
    EXPECT_EQ(e.image.signedWord(4783), 0);

    Editor shown;
    // Showing the built image in a second editor gives back the typed texts.
    showImage(shown.model, e.image);
    EXPECT_EQ(shown.text("EditCzujka2LevelL"), s("0.3"));
    EXPECT_EQ(shown.text("EditCzujka2LevelH"), s("-4.7"));
}

TEST(BuildImage, OutputModeAndDeafTimeEncodings)
{
    Editor e;
    e.model.setItemIndex(e.id("OutputMode", 2), 1);
    e.model.setItemIndex(e.id("InputDeaf", 3), 10);
    e.model.setItemIndex(e.id("InputDeaf", 2), 10);
    e.build();
    // Output 1 left at index 0 is stored as 255, and output 2 at index 1 is stored as 0.
    EXPECT_EQ(e.byte(401), 255);
    EXPECT_EQ(e.byte(402), 0);
    // The same item 10 is written as 19 for input 3 and as 10 for input 2, and both read back as
    // 10 below.
    EXPECT_EQ(e.byte(1159), 19);
    EXPECT_EQ(e.byte(1158), 10);

    Editor shown;
    showImage(shown.model, e.image);
    EXPECT_EQ(shown.model.itemIndex(shown.id("InputDeaf", 3)), 10);
    EXPECT_EQ(shown.model.itemIndex(shown.id("InputDeaf", 2)), 10);
    EXPECT_EQ(shown.model.itemText(shown.id("OutputMode", 1)), s("NIEAKTYWNE"));
}

TEST(BuildImage, ListsWithNoChosenEntryWriteTheEncodingOfMinusOne)
{
    Editor e;
    e.model.setItemIndex(e.id("fTEST_PERIOD"), 500);
    e.model.setItemIndex(e.id("fACCU_MIN"), -1);
    e.build();
    // Index 500 is out of range, so the list ends with no entry and reads -1.
    EXPECT_EQ(e.model.itemIndex(e.id("fTEST_PERIOD")), -1);
    // -1 passes through each list's own encoding, giving 0 for the test period and 94 for
    // fACCU_MIN.
    EXPECT_EQ(e.byte(155), 0);
    EXPECT_EQ(e.byte(161), 94);
}

TEST(BuildImage, FamilySpecificBytes)
{
    Editor telmo(EditorFamily::Telmo);
    telmo.model.choose(telmo.id("rbBat1"));
    telmo.model.choose(telmo.id("rbIN4no"));
    telmo.model.setText(telmo.id("EditDtmfPhone"), s("123456"));
    telmo.model.setText(telmo.id("fNFC2"), s("04A1B2C3"));
    telmo.build();
    // Telmo writes its battery and IN4 choices at 3942 and 3943, keeps the rest of that area zero
    // and puts the NFC2 text at 1833.
    EXPECT_EQ(telmo.byte(3942), 1);
    EXPECT_EQ(telmo.byte(3943), 1);
    EXPECT_TRUE(allZero(telmo.image, 3944, 3957));
    EXPECT_EQ(telmo.image.text(1833, 20), s("04A1B2C3"));

    Editor varno(EditorFamily::Varno);
    varno.model.setText(varno.id("fNFC2"), s("04A1B2C3"));
    varno.model.setText(varno.id("EditDtmfPhone"), s("123456"));
    varno.model.setItemIndex(varno.id("CbDtmfType"), 2);
    varno.build();
    // Varno leaves the NFC area zero, uses 3942 for the DTMF phone and 3957 for its type.
    EXPECT_TRUE(allZero(varno.image, 1813, 1892));
    EXPECT_EQ(varno.image.text(3942, 15), s("123456"));
    EXPECT_EQ(varno.byte(3957), 2);
}

TEST(BuildImage, Family3ForcesItsValuesAndStoresSlotOneClipAsNone)
{
    Editor e(EditorFamily::Darso);
    e.model.setChecked(e.id("fUSE_GPRS"), true);
    e.model.setChecked(e.id("CheckBoxCzujka2"), true);
    e.model.setItemIndex(e.id("OutputMode", 3), 4);
    e.model.setText(e.id("AlarmAction", 2, 1), s("CLIP"));
    e.model.setText(e.id("AlarmAction", 2, 2), s("CLIP"));
    e.build();
    // Build overrides the Darso controls, unticking GPRS and ticking DGG16Z.
    EXPECT_FALSE(e.model.checked(e.id("fUSE_GPRS")));
    EXPECT_TRUE(e.model.checked(e.id("fDGG16Z")));
    EXPECT_EQ(e.byte(152) & 0x14, 0x10);  // no GPRS, DGG16Z mode
    // Output 3's mode 4 is stored as 255 here rather than through the plain index encoding.
    EXPECT_EQ(e.byte(403), 255);
    EXPECT_EQ(e.byte(433), 0);
    EXPECT_EQ(e.byte(448), 0);  // slot 1 of input 2
    EXPECT_EQ(e.byte(449), 2);  // slot 2 keeps the full list
}

// Values in every kind of field, so that a round trip touches the whole layout.
void fillEditor(Editor &e)
{
    EditorModel &m = e.model;
    m.setText(e.id("fPASSWORD"), s("ab12"));
    m.setText(e.id("fOBJECT_NAME"), s("Zakład Łódź, ul. Źródlana 5"));
    m.setItemIndex(e.id("fECONO_MODE"), 1);
    for (const char *name : {"fTEST_ON_CLIP", "fUSE_GPRS", "fUSE_ZONE", "fARM_SIGNAL", "fENABLE_ANY_PHONE", "fLEDS_OFF",
                             "fGSM_OFF", "fDGG16Z_SMS_OFF", "fARM_ON_CLIP", "fUSE_BACKUP_SERVER", "fWIEGANDA_ON",
                             "fPILOT_ON", "cbGprs4Ever", "CheckBoxCzujka2", "fANALOG_INPUT_4_ENABLE"})
        m.setChecked(e.id(name), true);
    // The periodic test is switched off here because it starts on in a new configuration.
    m.setChecked(e.id("cbTestPeriod"), false);
    m.choose(e.id("fDGG16Z"));
    m.choose(e.id("rbSmsDyskam"));
    m.choose(e.id("rbAutoarm1"));
    m.setItemIndex(e.id("fTEST_PERIOD"), 17);
    m.setItemIndex(e.id("fCLIP_TIME"), 0);
    m.setItemIndex(e.id("fACCU_MIN"), 33);
    m.setItemIndex(e.id("fACCU_MAX"), 134);
    m.setItemIndex(e.id("fAC_LEVEL"), 23);
    m.setItemIndex(e.id("fAnalog_Input_4"), 239);
    m.setItemIndex(e.id("fZONE1_DELAY"), 12);
    m.setItemIndex(e.id("fBELL_TIME"), 59);
    m.setItemIndex(e.id("fPING_TIME"), 0);
    m.setPosition(e.id("RangeAlarmSlide"), 31);
    m.setPosition(e.id("fVSYSTEM_UpDown"), 255);
    m.setPosition(e.id("fSUBSYSTEM_UPDOWN"), 9);
    m.setText(e.id("fSERVER"), s("serwer.example.pl"));
    m.setText(e.id("fPORT2"), s("65535"));
    m.setText(e.id("fAPN"), s("internet.gsm"));
    m.setText(e.id("fSecurityPhone4"), s("+48123456789"));
    m.setText(e.id("EditForwardPhone"), s("600700800"));
    m.setText(e.id("EditCzujka5LevelL"), s("-12.5"));
    for (int i = 1; i <= kInputCount; ++i) {
        m.setText(e.id("AlarmPhone", i), QStringLiteral("5000%1").arg(i));
        m.setText(e.id("ReturnPhone", i), QStringLiteral("6000%1").arg(i));
        m.setText(e.id("AlarmText", i), QStringLiteral("Alarm wejścia %1").arg(i));
        m.setText(e.id("ReturnPrivText", i), QStringLiteral("Powrót %1 ąęśćżźółń").arg(i));
        m.setItemIndex(e.id("InputDeaf", i), (i * 7) % 30);
        m.setChecked(e.id("InputReset", i), i % 2 == 0);
        m.setChecked(e.id("InputStatus", i), i % 3 == 0);
        m.setChecked(e.id("InputZone", i), i % 4 == 0);
        m.setChecked(e.id("InputSiren", i), i % 5 == 0);
        if (i % 2)
            m.choose(e.id("InputNC", i));
        for (int k = 1; k <= kSlotCount; ++k) {
            // Codes 0 to 4 vary across rows and slots, so each action code is stored somewhere.
            showActionCode(m, e.id("AlarmAction", i, k), (i + k) % 5);
            showActionCode(m, e.id("ReturnAction", i, k), (i * k) % 5);
        }
    }
    m.setText(e.id("PrivPhone", 3), s("777888999"));
    m.setText(e.id("AddPhone", 56), s("1234567890"));
    const int modes[kOutputCount] = {6, 5, 2, 0, 8, 1, 3, 4};
    for (int j = 1; j <= kOutputCount; ++j) {
        // userSelect rebuilds each parameter list before the index below is set into it.
        m.userSelect(e.id("OutputMode", j), modes[j - 1]);
        m.setItemIndex(e.id("OutputParam", j), j * 2);
        m.setText(e.id("OutputAlias", j), QStringLiteral("Wyjście %1").arg(j));
        m.setChecked(e.id("OutputPilotC", j), j % 2 == 0);
        m.setChecked(e.id("OutputZ2", j), j % 3 == 0);
    }
    m.setText(e.id("SchTime1", 1), s("08:00"));
    m.setText(e.id("SchTime2", 1), s("16:30"));
    m.setChecked(e.id("SchDay", 1, 1), true);
    m.setItemIndex(e.id("SchAction", 1), 3);
    // These two schedule boxes go through userClick so that their rules apply.
    m.userClick(s("SchDated_2"));
    m.setText(e.id("SchDate", 2), s("2024-12-31"));
    m.userClick(s("SchWholeDay_2"));
    m.setItemIndex(e.id("SchAction", 2), 16);
    m.setText(e.id("fNFC1"), s("NFC-1"));
    m.choose(e.id("rbBat1"));
    m.setText(e.id("EditDtmfPhone"), s("0221234567"));
    m.setItemIndex(e.id("CbDtmfType"), 1);
}

// Runs once per family given in the suite instantiation.
class RoundTrip : public ::testing::TestWithParam<EditorFamily> {};

TEST_P(RoundTrip, BuildShowBuildGivesTheSameBytesButTheStamp)
{
    Editor first(GetParam());
    fillEditor(first);
    first.build();
    ConfigSnapshot snapshot;
    snapshot.take(first.image);

    Editor second(GetParam());
    showImage(second.model, first.image);
    // The second build is stamped 400 days later, so only the date text at 103..121 may differ.
    buildImage(second.model, second.image, stampTime().addDays(400));
    // The config name is written straight into the image, because showing does not carry it into
    // the editor.
    second.image.setText(122, 30, first.model.configName());  // the name is not part of the editor

    // The snapshot comparison is expected to ignore the newer stamp.
    EXPECT_FALSE(isModified(second.image, snapshot));
    for (int o = 0; o < ConfigImage::kConfigSize; ++o) {
        if (o < 103 || o > 121) {
            ASSERT_EQ(second.byte(o), first.byte(o)) << "offset " << o;
        }
    }
    EXPECT_NE(QByteArray(second.image.data() + 103, 19), QByteArray(first.image.data() + 103, 19));
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, RoundTrip,
                         ::testing::Values(EditorFamily::Varno, EditorFamily::Fendrik, EditorFamily::Darso,
                                           EditorFamily::Telmo));

}  // namespace
}  // namespace kavdex::test

namespace kavdex::test {
namespace {

// The last rows of the arrays land where the field table puts them.
TEST(BuildImage, ArrayRowsLandAtTheirOffsets)
{
    struct TextCase {
        const char *base;
        int row;
        int offset;
        int width;
    };
    // Each entry gives a base name, a row, the expected start offset and the field width. The
    // written text is the base name cut to one less than the width.
    const TextCase texts[] = {
        {"AlarmPhone", 15, 782, 15},      {"ReturnPhone", 3, 842, 15}, {"PrivPhone", 2, 1067, 15},
        {"AlarmText", 15, 1453, 20},      {"ReturnText", 2, 1513, 20}, {"AlarmPrivText", 2, 1957, 64},
        {"ReturnPrivText", 15, 3813, 64}, {"AddPhone", 56, 4523, 10},  {"OutputAlias", 8, 4638, 15},
    };
    Editor e;
    for (const TextCase &t : texts)
        e.model.setText(e.id(t.base, t.row), QString::fromLatin1(t.base).left(t.width - 1));
    e.model.setText(e.id("fSecurityPhone3"), s("1127"));
    showActionCode(e.model, e.id("AlarmAction", 15, 4), 3);
    showActionCode(e.model, e.id("ReturnAction", 15, 4), 2);
    e.model.setItemIndex(e.id("InputDeaf", 15), 12);
    e.model.setChecked(e.id("InputStatus", 15), true);
    e.model.setChecked(e.id("OutputZ2", 8), true);
    e.model.setItemIndex(e.id("OutputMode", 8), 3);
    e.model.choose(e.id("InputNC", 15));
    e.model.setChecked(e.id("InputSiren", 9), true);
    e.build();
    for (const TextCase &t : texts)
        EXPECT_EQ(e.image.text(t.offset, t.width), QString::fromLatin1(t.base).left(t.width - 1)) << t.base;
    EXPECT_EQ(e.image.text(1127, 15), s("1127"));
    // Single-byte fields of the last rows are expected at these offsets.
    EXPECT_EQ(e.byte(503), 3);
    EXPECT_EQ(e.byte(567), 2);
    EXPECT_EQ(e.byte(1171), 39);
    EXPECT_EQ(e.byte(442), 0x04);
    EXPECT_EQ(e.byte(425), 0x80);
    EXPECT_EQ(e.byte(408), 2);
    EXPECT_EQ(e.byte(426), 0x40);
    EXPECT_EQ(e.byte(178), 0x01);
}

}  // namespace
}  // namespace kavdex::test
