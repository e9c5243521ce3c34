/*
 * Reads .orv text configuration files into an editor model with TextConfigFile::read and checks
 * where each value lands. The first fixture reads a hand-made data file once in SetUp. Its tests
 * then check texts, list indexes, check boxes, radio groups, action colours, the description memo,
 * the log and the image built from the loaded controls. The second fixture writes small files into
 * a temporary directory and covers defaults, out-of-range values, rounding and family-specific
 * keys. It also covers how missing, unreadable and non-configuration files are refused without
 * touching the editor.
 */
#include "TextConfigTestSupport.h"

#include "base/PrivateProfile.h"
#include "config/TextConfigFile.h"
#include "config/ValueLists.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavdex;
using namespace kavdex::filetest;

namespace {

// Expected text of the control found by base name, row and column. IndexCase and CheckCase do the
// same for a list index and a check state.
struct TextCase {
    const char *control;
    int row;
    int col;
    const char *text;
};

struct IndexCase {
    const char *control;
    int row;
    int index;
};

struct CheckCase {
    const char *control;
    int row;
    int col;
    bool checked;
};

// Label added to failure messages so a failing case names its control and cell.
std::string where(const char *control, int row, int col)
{
    return std::string(control) + " " + std::to_string(row) + "," + std::to_string(col);
}

// The hand-made file was written from the key table, not by our writer.
class HandMadeFixture : public ::testing::Test {
protected:
    // The file is read once per test. The ASSERT ends the test here if the read fails, before any
    // expectation runs on an unloaded editor.
    void SetUp() override
    {
        result = TextConfigFile::read(editor.model, dataFile("handmade.orv"));
        ASSERT_TRUE(result.ok);
    }

    NewEditor editor;
    TextConfigResult result;
};

TEST_F(HandMadeFixture, TextsLandInTheirControls)
{
    // Rows missing or empty in the file show empty texts, and an action text outside the list,
    // XYZ, is kept exactly as read.
    const TextCase cases[] = {
        {"fPIN", 0, 0, "1234"},
        {"fPASSWORD", 0, 0, "ab12"},
        {"fOBJECT", 0, 0, "0042"},
        {"fOBJECT_NAME", 0, 0, "Sklep Żółw, ul. Łąkowa 5"},
        {"AddPhone", 1, 0, "600100200"},
        {"AddPhone", 2, 0, "+48601234567"},
        {"AddPhone", 3, 0, ""},
        {"AddPhone", 56, 0, "500999888"},
        {"AlarmAction", 1, 1, "CLIP"},
        {"AlarmAction", 2, 2, "C+S"},
        {"AlarmAction", 3, 2, ""},
        {"AlarmAction", 6, 2, "XYZ"},
        {"ReturnAction", 1, 1, "X"},
        {"ReturnAction", 2, 1, "CLIP"},
        {"ReturnAction", 3, 3, "C+S"},
        {"AlarmPhone", 1, 0, "600000001"},
        {"AlarmPhone", 15, 0, "600000015"},
        {"ReturnPhone", 1, 0, ""},
        {"ReturnPhone", 9, 0, "700000009"},
        {"AlarmText", 7, 0, "Alarm 7 źć"},
        {"ReturnText", 2, 0, "Powrót 2"},
        {"PrivPhone", 3, 0, "511000003"},
        {"fSecurityPhone4", 0, 0, "522000004"},
        {"AlarmPrivText", 15, 0, "Prywatny alarm wejścia 15"},
        {"ReturnPrivText", 1, 0, "Prywatny powrót wejścia 1"},
        {"fSERVER", 0, 0, "serwer.przyklad.pl"},
        {"fSERVER2", 0, 0, "10.0.0.7"},
        {"fPORT", 0, 0, "9000"},
        {"fPORT2", 0, 0, "9001"},
        {"fAPN", 0, 0, "firma.apn"},
        {"fAPN_USER", 0, 0, "user"},
        {"fAPN_PASS", 0, 0, "tajne"},
        {"EditDtmfPhone", 0, 0, "221234567"},
        {"EditForwardPhone", 0, 0, "699000111"},
        {"EditCzujka2LevelH", 0, 0, "30.8"},
        {"EditCzujka2LevelL", 0, 0, "-0.5"},
        {"EditCzujka5LevelH", 0, 0, "26.6"},
        {"EditCzujka5LevelL", 0, 0, "-4.7"},
        {"OutputAlias", 2, 0, "Brama 2"},
        {"OutputAlias", 3, 0, ""},
        {"SchDate", 2, 0, "2024-12-31"},
        {"SchTime1", 1, 0, "08:00"},
        {"SchTime2", 1, 0, "16:30"},
        {"SchTime2", 2, 0, "24:00"},
        {"SchTime1", 27, 0, "22:15"},
        // 30 February and the blanks that the file cannot keep go back to the empty mask.
        {"SchDate", 3, 0, "20  -  -  "},
        {"SchTime1", 5, 0, "  :  "},
        {"SchDate", 5, 0, "20  -  -  "},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(editor.text(c.control, c.row, c.col), s(c.text)) << where(c.control, c.row, c.col);
}

TEST_F(HandMadeFixture, ListsTakeTheirItemIndexes)
{
    // Indexes are positions in each list. By the OutputMode rule below, output 2 at entry 6 comes
    // from byte 5, which the image test reads back at offset 402.
    const IndexCase cases[] = {
        {"fEVENT_CNT", 0, 4},
        {"fEVENT_CNT_RESET", 0, 19},
        {"fTEST_PERIOD", 0, 11},
        {"fECONO_MODE", 0, 1},
        {"fRETRY_CNT", 0, 2},
        {"fCLIP_TIME", 0, 0},
        {"fAC_LEVEL", 0, 10},
        {"fACCU_MAX", 0, 6},
        {"fACCU_MIN", 0, 15},
        {"fAnalog_Input_3", 0, 24},
        {"fAnalog_Input_4", 0, 99},
        {"fPING_TIME", 0, 3},
        {"CbDtmfType", 0, 2},
        {"fZONE1_DELAY", 0, 6},
        {"fARM_DELAY", 0, 12},
        {"fBELL_TIME", 0, 2},
        // input 1 always ends at entry 9, whatever the file says
        {"InputDeaf", 1, 9},
        {"InputDeaf", 2, 45},
        {"InputDeaf", 3, 10},
        {"InputDeaf", 7, 33},
        {"InputDeaf", 15, 2},
        // OUTPUT_TYPEj holds the image byte: 255 -> first entry, v -> v + 1
        {"OutputMode", 1, 0},
        {"OutputMode", 2, 6},
        {"OutputMode", 3, 5},
        {"OutputMode", 4, 2},
        {"OutputMode", 5, 8},
        {"OutputMode", 6, 4},
        {"OutputMode", 7, 0},
        {"OutputMode", 8, 1},
        {"OutputParam", 2, 29},
        {"OutputParam", 3, 6},
        {"OutputParam", 5, 254},
        {"SchAction", 1, 3},
        {"SchAction", 2, 16},
        {"SchAction", 27, 10},
        {"SchAction", 4, 0},
    };
    for (const IndexCase &c : cases)
        EXPECT_EQ(editor.index(c.control, c.row), c.index) << where(c.control, c.row, 0);

    // Up-down and slider controls report positions, not list indexes. fVSYSTEM_UpDown at 201
    // reappears in the image at offset 3941.
    EXPECT_EQ(editor.position("fSUBSYSTEM_UPDOWN"), 4);
    EXPECT_EQ(editor.position("fVSYSTEM_UpDown"), 201);
    EXPECT_EQ(editor.position("RangeAlarmSlide"), 12);
}

TEST_F(HandMadeFixture, OutputParameterListsFollowTheModesReadBeforeThem)
{
    // Each parameter list was rebuilt for the mode read before it. Output 2's entry 29 reads 30
    // sec., and output 3's list names inputs with a matching label. Output 6's list is hidden.
    EXPECT_EQ(editor.model.itemText(editor.id("OutputParam", 2)), QStringLiteral("30 sec."));
    EXPECT_EQ(editor.model.itemText(editor.id("OutputParam", 3)), s("Wejście 3(A)"));
    EXPECT_EQ(editor.model.itemText(editor.id("OutputParam", 5)), QStringLiteral("255 sec."));
    EXPECT_EQ(editor.text("OutputParamLabel", 3), s("Które wejście:"));
    EXPECT_FALSE(editor.model.control(editor.id("OutputParam", 6)).visible);
}

TEST_F(HandMadeFixture, BoxesAndRadioGroupsAreSet)
{
    // Radio buttons are checked like boxes: the button the file chose is true and its group
    // partners false.
    const CheckCase cases[] = {
        {"fEVENT_CNT_RESET_ON_CLIP", 0, 0, false},
        {"fWIEGANDA_ON", 0, 0, false},
        {"fPILOT_ON", 0, 0, true},
        {"cbTestPeriod", 0, 0, false},
        {"fUSE_ZONE", 0, 0, true},
        {"fORVEL", 0, 0, false},
        {"fDGG16Z", 0, 0, true},
        {"fDGG16Z_SMS_OFF", 0, 0, true},
        {"rbSmsVolk", 0, 0, false},
        {"rbSmsStam", 0, 0, true},
        {"rbSmsDyskam", 0, 0, false},
        {"fTEST_ON_CLIP", 0, 0, true},
        {"fENABLE_CONTROL_SMS", 0, 0, true},
        {"fENABLE_ANY_PHONE", 0, 0, false},
        {"fLEDS_OFF", 0, 0, true},
        {"fGSM_OFF", 0, 0, false},
        {"fANALOG_INPUT_3_ENABLE", 0, 0, true},
        {"fANALOG_INPUT_4_ENABLE", 0, 0, false},
        {"rbAutoarm1", 0, 0, true},
        {"rbAutoarm0", 0, 0, false},
        {"CheckBoxCzujka2", 0, 0, true},
        {"CheckBoxCzujka5", 0, 0, false},
        {"fUSE_GPRS", 0, 0, true},
        {"cbGprs4Ever", 0, 0, true},
        {"fUSE_BACKUP_SERVER", 0, 0, true},
        {"fARM_SIGNAL", 0, 0, false},
        {"fARM_ON_CLIP", 0, 0, true},
        // inputs 1..4 always open as NO; 5 and 9 were saved as NC
        {"InputNO", 1, 0, true},
        {"InputNO", 4, 0, true},
        {"InputNC", 4, 0, false},
        {"InputNC", 5, 0, true},
        {"InputNO", 5, 0, false},
        {"InputNC", 9, 0, true},
        {"InputNO", 6, 0, true},
        {"InputReset", 1, 0, true},
        {"InputReset", 2, 0, false},
        {"InputReset", 15, 0, true},
        {"InputStatus", 10, 0, true},
        {"InputStatus", 12, 0, false},
        {"InputZone", 6, 0, true},
        {"InputZone", 9, 0, false},
        {"InputSiren", 7, 0, true},
        {"OutputPilotA", 2, 0, true},
        {"OutputPilotB", 3, 0, true},
        {"OutputPilotC", 3, 0, false},
        {"OutputPilotD", 8, 0, true},
        {"OutputWiegand", 2, 0, true},
        {"OutputZ1", 4, 0, true},
        {"OutputZ2", 4, 0, false},
        {"SchMode", 1, 0, true},
        {"SchMode", 2, 0, false},
        {"SchMode", 3, 0, false},
        {"SchMode", 26, 0, true},
        {"SchDay", 1, 1, true},
        {"SchDay", 1, 2, false},
        {"SchDay", 1, 5, true},
        {"SchDay", 27, 6, true},
        {"SchDay", 27, 7, true},
        {"SchDay", 27, 1, false},
    };
    for (const CheckCase &c : cases)
        EXPECT_EQ(editor.checked(c.control, c.row, c.col), c.checked) << where(c.control, c.row, c.col);
}

TEST_F(HandMadeFixture, ActionCellsTakeTheColourOfTheirCode)
{
    // Each action code gives its cell a colour, and an empty cell counts as code 0 and shows
    // White.
    EXPECT_EQ(editor.model.control(editor.id("AlarmAction", 1, 1)).colour, ControlColour::Blue);
    EXPECT_EQ(editor.model.control(editor.id("AlarmAction", 2, 2)).colour, ControlColour::Teal);
    EXPECT_EQ(editor.model.control(editor.id("AlarmAction", 2, 4)).colour, ControlColour::Red);
    EXPECT_EQ(editor.model.control(editor.id("AlarmAction", 3, 2)).colour, ControlColour::White);
    // a text outside the list stays as read and counts as code 0
    EXPECT_EQ(editor.model.control(editor.id("AlarmAction", 6, 2)).colour, ControlColour::White);
}

TEST_F(HandMadeFixture, MemoGetsTheCountedDescriptionLinesOnly)
{
    // The memo gets only as many description lines as the file's count announces, two here.
    EXPECT_EQ(editor.model.control(editor.id("Opis")).lines,
              (QStringList{s("Obiekt: sklep spożywczy"), s("Kontakt: p. Łukasz")}));
}

TEST_F(HandMadeFixture, LogNamesTheFileAndItsHeader)
{
    // The log opens with the path, then three aligned header lines with date, creating program and
    // original name. A clean read adds no notice.
    EXPECT_EQ(result.log, (QStringList{
                              QStringLiteral("Otwarto: ") + dataFile("handmade.orv"),
                              s(" Data pliku konfiguracji          : 2023-11-07 / 09:41:05"),
                              s(" Konfiguracja utworzona programem : Kavdex-5.2.17 [serwis]"),
                              s(" Oryginalna nazwa pliku           : sklep_łódź.orv"),
                          }));
    EXPECT_TRUE(result.notices.isEmpty());
}

TEST_F(HandMadeFixture, ImageBuiltFromTheLoadedEditorHoldsTheFileValues)
{
    // image() builds with the fixed saveTime, so these bytes depend only on the loaded controls.
    const QByteArray image = editor.image();
    const auto at = [&](int offset) { return static_cast<quint8>(image.at(offset)); };
    // The PIN text is stored as its four characters at offset 31.
    EXPECT_EQ(image.mid(31, 4), QByteArray("1234"));
    EXPECT_EQ(at(401), 255);  // output 1 inactive
    EXPECT_EQ(at(402), 5);
    EXPECT_EQ(at(1159), 19);  // deaf time of input 3, entry 10
    EXPECT_EQ(at(3941), 201);
    // 0xFFFB is -5 as a signed 16-bit value with the high byte first, which matches -0.5 held in
    // tenths.
    EXPECT_EQ(image.mid(4777, 2), QByteArray("\xFF\xFB", 2));  // -0.5 °C
    // The two schedule records match the encodings in SchedulesTest, written here in hex.
    EXPECT_EQ(image.mid(4802, 8), QByteArray("\x91\x00\x00\x08\x00\x10\x1E\x03", 8));
    EXPECT_EQ(image.mid(4810, 8), QByteArray("\x18\x0C\x1F\x00\x00\x18\x00\x10", 8));
}

// ---------------------------------------------------------------------------

class TextConfigRead : public ::testing::Test {
protected:
    // Writes the text as a real file would hold it: CRLF line ends and CP1250 bytes. Line
    // splitting and Polish letters then pass through the reader's decoding.
    QString store(const char *name, const char *utf8Content)
    {
        const QString path = dir.filePath(s(name));
        QString text = s(utf8Content);
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        storeBytes(path, toCp1250(text));
        return path;
    }

    TextConfigResult read(const QString &path) { return TextConfigFile::read(editor.model, path); }

    // Moves many controls away from the defaults table so that a read shows which ones it set.
    void scramble()
    {
        // Radio groups are moved by choosing another button, and every input and schedule row is
        // changed. A read that falls back to defaults must therefore restore all of them.
        EditorModel &m = editor.model;
        for (const char *name : {"fOBJECT", "fAPN", "fPORT", "fPORT2"})
            m.setText(editor.id(name), QStringLiteral("x"));
        for (const char *name : {"fAC_LEVEL", "fPING_TIME", "fAnalog_Input_3", "fAnalog_Input_4"})
            m.setItemIndex(editor.id(name), 0);
        m.setPosition(editor.id("fVSYSTEM_UpDown"), 7);
        m.setPosition(editor.id("RangeAlarmSlide"), 20);
        for (const char *name :
             {"cbTestPeriod", "fARM_SIGNAL", "fWIEGANDA_ON", "fPILOT_ON", "fEVENT_CNT_RESET_ON_CLIP"})
            m.setChecked(editor.id(name), false);
        m.choose(editor.id("fDGG16Z"));
        m.choose(editor.id("rbSmsDyskam"));
        for (int i = 1; i <= kInputCount; ++i)
            m.setChecked(editor.id("InputReset", i), false);
        for (int r = 1; r <= kScheduleCount; ++r) {
            m.setChecked(editor.id("SchMode", r), false);
            m.setText(editor.id("SchDate", r), QStringLiteral("2025-01-02"));
            m.setText(editor.id("SchTime1", r), QStringLiteral("10:00"));
        }
    }

    QTemporaryDir dir;
    NewEditor editor;
};

TEST_F(TextConfigRead, FileWithOnlyPinLoadsTheDefaultsTable)
{
    scramble();
    // The file holds only the section and PIN, so every other control must come from the defaults
    // table.
    const TextConfigResult result = read(store("pin.orv", "[CONFIG]\nPIN=4321\n"));
    ASSERT_TRUE(result.ok);

    EXPECT_EQ(editor.text("fPIN"), QStringLiteral("4321"));
    EXPECT_EQ(editor.text("fOBJECT"), QStringLiteral("9999"));
    EXPECT_EQ(editor.text("fAPN"), QStringLiteral("internet"));
    EXPECT_EQ(editor.text("fPORT"), QStringLiteral("1111"));
    EXPECT_EQ(editor.text("fPORT2"), QStringLiteral("1111"));
    EXPECT_EQ(editor.position("fVSYSTEM_UpDown"), 118);
    EXPECT_EQ(editor.position("RangeAlarmSlide"), 3);
    EXPECT_EQ(editor.index("fAC_LEVEL"), 2);
    EXPECT_EQ(editor.index("fPING_TIME"), 14);
    EXPECT_EQ(editor.index("fAnalog_Input_3"), 14);
    EXPECT_EQ(editor.index("fAnalog_Input_4"), 14);
    for (const char *name : {"cbTestPeriod", "fARM_SIGNAL", "fWIEGANDA_ON", "fPILOT_ON", "fEVENT_CNT_RESET_ON_CLIP",
                             "fORVEL", "rbSmsVolk"})
        EXPECT_TRUE(editor.checked(name)) << name;
    for (int i = 1; i <= kInputCount; ++i)
        EXPECT_TRUE(editor.checked("InputReset", i)) << i;
    for (int r = 1; r <= kScheduleCount; ++r) {
        EXPECT_TRUE(editor.checked("SchMode", r)) << r;
        EXPECT_EQ(editor.text("SchDate", r), QStringLiteral("20  -  -  ")) << r;
        EXPECT_EQ(editor.text("SchTime1", r), QStringLiteral("  :  ")) << r;
    }
    // A missing OUTPUT_TYPEj reads as byte 0, the second mode entry.
    EXPECT_EQ(editor.index("OutputMode", 1), 1);
    // With no header keys, both date and time in the log read Brak.
    EXPECT_EQ(result.log.at(1), s(" Data pliku konfiguracji          : Brak / Brak"));
}

struct OutputTypeCase {
    const char *value;
    int itemIndex;
};

TEST_F(TextConfigRead, OutputTypeHoldsTheImageByte)
{
    // 255 gives entry 0, and 0 to 7 give entries 1 to 8. Byte 8 is past that list, so it gives -1.
    // Text that is no number reads as 0, entry 1, while -1, 256 and larger numbers give -1.
    const OutputTypeCase cases[] = {{"255", 0}, {"0", 1},   {"4", 5},    {"7", 8},          {"8", -1},
                                    {"abc", 1}, {"-1", -1}, {"256", -1}, {"2147483647", -1}};
    for (const OutputTypeCase &c : cases) {
        const QByteArray content = QByteArray("[CONFIG]\nOUTPUT_TYPE1=") + c.value + "\n";
        // Each case rewrites the same path, and each read replaces the previous mode.
        ASSERT_TRUE(read(store("out.orv", content.constData())).ok);
        EXPECT_EQ(editor.index("OutputMode", 1), c.itemIndex) << c.value;
    }
    ASSERT_TRUE(read(store("out.orv", "[CONFIG]\nOUTPUT_TYPE1=255\n")).ok);
    EXPECT_EQ(editor.model.itemText(editor.id("OutputMode", 1)), QStringLiteral("NIEAKTYWNE"));
}

struct RadioCase {
    const char *keys;
    const char *chosen;
};

TEST_F(TextConfigRead, LastTrueKeyOfARadioGroupWinsAndFalseChangesNothing)
{
    // The cases run in order on one editor, so an all-false file leaves the previous choice. That
    // is rbSmsDyskam in the third case and rbSmsVolk in the fifth.
    const RadioCase cases[] = {
        {"DTMF_SMS_VOLK=1\nDTMF_SMS_STAM=1\nDTMF_SMS_DYSKAM=0\n", "rbSmsStam"},
        {"DTMF_SMS_VOLK=1\nDTMF_SMS_STAM=1\nDTMF_SMS_DYSKAM=1\n", "rbSmsDyskam"},
        {"DTMF_SMS_VOLK=0\nDTMF_SMS_STAM=0\nDTMF_SMS_DYSKAM=0\n", "rbSmsDyskam"},  // kept from before
        {"DTMF_SMS_VOLK=1\nDTMF_SMS_STAM=0\nDTMF_SMS_DYSKAM=0\n", "rbSmsVolk"},
        {"DTMF_SMS_VOLK=0\nDTMF_SMS_STAM=0\nDTMF_SMS_DYSKAM=0\n", "rbSmsVolk"},
    };
    editor.model.choose(editor.id("rbSmsDyskam"));
    for (const RadioCase &c : cases) {
        const QByteArray content = QByteArray("[CONFIG]\n") + c.keys;
        ASSERT_TRUE(read(store("radio.orv", content.constData())).ok);
        EXPECT_TRUE(editor.checked(c.chosen)) << c.keys;
    }
}

TEST_F(TextConfigRead, ValuesOutsideAListLeaveNoEntryExceptTheSirenTime)
{
    // EVENT_COUNTER 9 and PING_TIME -3 fall outside their lists and leave index -1. BELL_TIME 60
    // still selects entry 0, and VSYSTEM 999 ends at position 255. The unreadable GSM_LEVEL leaves
    // RangeAlarmSlide at 3, the default the pin-only test also shows.
    ASSERT_TRUE(read(store("range.orv", "[CONFIG]\nEVENT_COUNTER=9\nPING_TIME=-3\nBELL_TIME=60\n"
                                        "VSYSTEM=999\nGSM_LEVEL=oops\n"))
                    .ok);
    EXPECT_EQ(editor.index("fEVENT_CNT"), -1);
    EXPECT_EQ(editor.index("fPING_TIME"), -1);
    EXPECT_EQ(editor.index("fBELL_TIME"), 0);
    EXPECT_EQ(editor.position("fVSYSTEM_UpDown"), 255);
    EXPECT_EQ(editor.position("RangeAlarmSlide"), 3);
}

struct FloatCase {
    const char *value;
    const char *shown;
};

TEST_F(TextConfigRead, TemperatureLevelsAreShownWithOneDecimal)
{
    // Levels are rounded to one decimal (1.25 to 1.3, 7 to 7.0). Unparsable or empty text shows
    // 0.0, and -0.04 also shows 0.0, with no minus sign.
    const FloatCase cases[] = {{"30.8", "30.8"}, {"-4.7", "-4.7"}, {"7", "7.0"},    {"1.25", "1.3"},
                               {"x1", "0.0"},    {"", "0.0"},      {"-0.04", "0.0"}};
    for (const FloatCase &c : cases) {
        const QByteArray content = QByteArray("[CONFIG]\nSENSOR_5_LevelL=") + c.value + "\n";
        ASSERT_TRUE(read(store("t.orv", content.constData())).ok);
        EXPECT_EQ(editor.text("EditCzujka5LevelL"), s(c.shown)) << c.value;
    }
}

TEST_F(TextConfigRead, FamilyFourKeysAreReadOnlyInFamilyFour)
{
    // The default Varno editor leaves these three keys unread, while a Telmo editor reading the
    // same file applies all of them.
    const char *content = "[CONFIG]\nNFC1=tag-one\nQEB_BATTERY=1\nQEB_IN4_MODE=1\n";
    const QString path = store("qeb.orv", content);
    ASSERT_TRUE(read(path).ok);
    EXPECT_EQ(editor.text("fNFC1"), QString());
    EXPECT_TRUE(editor.checked("rbBat0"));
    EXPECT_TRUE(editor.checked("rbIN4nc"));

    NewEditor telmo(EditorFamily::Telmo);
    ASSERT_TRUE(TextConfigFile::read(telmo.model, path).ok);
    EXPECT_EQ(telmo.text("fNFC1"), QStringLiteral("tag-one"));
    EXPECT_TRUE(telmo.checked("rbBat1"));
    EXPECT_TRUE(telmo.checked("rbIN4no"));
}

TEST_F(TextConfigRead, DamagedDescriptionCountNeitherStallsNorGoesNegative)
{
    // DESCRIPTION_LINES sits in [OTHER]. A huge count must still let the read finish with line a
    // first, and a negative count leaves the memo empty.
    ASSERT_TRUE(read(store("d.orv", "[CONFIG]\n[OTHER]\nDESCRIPTION_LINES=2147483647\nDESCRIPTION_0=a\n")).ok);
    const QStringList lines = editor.model.control(editor.id("Opis")).lines;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("a"));
    ASSERT_TRUE(read(store("d.orv", "[CONFIG]\n[OTHER]\nDESCRIPTION_LINES=-5\nDESCRIPTION_0=a\n")).ok);
    EXPECT_TRUE(editor.model.control(editor.id("Opis")).lines.isEmpty());
}

TEST_F(TextConfigRead, MissingFileIsReportedWithItsPathAndChangesNothing)
{
    // A PIN set beforehand shows that the failed read left the editor untouched.
    editor.model.setText(editor.id("fPIN"), QStringLiteral("5555"));
    const QString path = dir.filePath(QStringLiteral("none.orv"));
    const TextConfigResult result = read(path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.notices,
              (FileNotices{{FileNotice::Kind::Error, s("Błąd otwarcia konfiguracji z pliku ") + path}}));
    EXPECT_TRUE(result.log.isEmpty());
    EXPECT_EQ(editor.text("fPIN"), QStringLiteral("5555"));
}

TEST_F(TextConfigRead, UnreadableFileIsReportedAndChangesNothing)
{
    editor.model.setText(editor.id("fPIN"), QStringLiteral("5555"));
    // The directory path exists but cannot be read as a file, and this notice carries no path.
    const TextConfigResult result = read(dir.path());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.notices, (FileNotices{{FileNotice::Kind::Error, s("Błąd otwarcia konfiguracji z pliku")}}));
    EXPECT_EQ(editor.text("fPIN"), QStringLiteral("5555"));
}

// A file opened by mistake is not taken for a configuration of defaults.
TEST_F(TextConfigRead, AFileWithoutAConfigurationIsRefusedAndChangesNothing)
{
    // A fixed byte pattern, so the garbage file is the same on every run.
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 37) & 0xFF);
    const struct {
        const char *name;
        QByteArray bytes;
    } files[] = {{"notes.orv", "Lista zakupow\r\nmleko=2\r\n"},
                 {"settings.orv", "[Settings]\r\nPort=COM3\r\n[OTHER]\r\nOPIS_COUNT=1\r\n"},
                 {"garbage.orv", garbage},
                 {"empty.orv", QByteArray()}};
    // fOBJECT is reset to 1234 before each read, so a read that had loaded the defaults table
    // would show 9999.
    for (const auto &file : files) {
        SCOPED_TRACE(file.name);
        editor.model.setText(editor.id("fOBJECT"), QStringLiteral("1234"));
        const QString path = dir.filePath(s(file.name));
        storeBytes(path, file.bytes);
        const TextConfigResult result = read(path);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.notices,
                  (FileNotices{{FileNotice::Kind::Error, s("Plik nie zawiera konfiguracji: ") + path}}));
        EXPECT_TRUE(result.log.isEmpty());
        EXPECT_EQ(editor.text("fOBJECT"), QStringLiteral("1234"));
    }
    // The section alone, even in another case, is a configuration.
    EXPECT_TRUE(read(store("lower.orv", "[config]\n")).ok);
    // With no keys, the defaults table fills the editor, so fOBJECT changes from 1234 to 9999.
    EXPECT_EQ(editor.text("fOBJECT"), QStringLiteral("9999"));
}

}  // namespace
