/*
 * Checks loadDefaults and clearPhoneBase: the values, locked cells and colours a new configuration
 * gets in each family, which fields a repeated "new" leaves as they are, and that defaults
 * followed by a build do not count as a modification.
 */
#include "ConfigTestSupport.h"

#include "config/ValueLists.h"

#include <gtest/gtest.h>

namespace kavdex::test {
namespace {

TEST(Defaults, PhoneBaseIsErasedWithEmptyTexts)
{
    QByteArray phoneBase(100, 'x');
    // The 100-byte buffer is grown to at least 64000 bytes and refilled.
    clearPhoneBase(phoneBase);
    ASSERT_GE(phoneBase.size(), 64000);
    EXPECT_EQ(static_cast<quint8>(phoneBase.at(0)), 0xFF);
    EXPECT_EQ(static_cast<quint8>(phoneBase.at(31999)), 0xFF);
    // Bytes 32000 to 32299 are zero, while the bytes checked on either side, up to 63999, are
    // 0xFF.
    EXPECT_EQ(phoneBase.mid(32000, 300), QByteArray(300, '\0'));
    EXPECT_EQ(static_cast<quint8>(phoneBase.at(32300)), 0xFF);
    EXPECT_EQ(static_cast<quint8>(phoneBase.at(63999)), 0xFF);
}

TEST(Defaults, Family3SmsTextsAreEventCodes)
{
    Editor e(EditorFamily::Darso);
    EXPECT_EQ(e.text("AlarmText", 2), s("PP"));
    EXPECT_EQ(e.text("ReturnText", 2), s("pp"));
    // Row 1 has an empty return text in this family, so not every row gets a code.
    EXPECT_EQ(e.text("ReturnText", 1), s(""));
    EXPECT_EQ(e.text("AlarmText", 15), s("E6"));
    EXPECT_EQ(e.text("fOBJECT"), s("000"));
    Editor varno(EditorFamily::Varno);
    // In the other family the same cell has no default text.
    EXPECT_EQ(varno.text("AlarmText", 2), QString());
}

TEST(Defaults, LockedCellsAndFixedValues)
{
    Editor e;
    const EditorModel &m = e.model;
    EXPECT_FALSE(m.control(e.id("ReturnAction", 1, 1)).enabled);
    EXPECT_FALSE(m.control(e.id("InputNC", 4)).enabled);
    EXPECT_TRUE(m.control(e.id("InputNC", 5)).enabled);
    EXPECT_EQ(m.itemText(e.id("InputDeaf", 1)), s("1"));
    EXPECT_FALSE(m.control(e.id("InputDeaf", 1)).enabled);
    EXPECT_EQ(m.itemText(e.id("InputDeaf", 3)), s("25"));
    EXPECT_EQ(e.text("InputDeafUnit", 2), s("min."));
    EXPECT_FALSE(m.control(e.id("fAnalog_Input_3")).enabled);
    EXPECT_EQ(m.itemText(e.id("fAnalog_Input_3")), s("1,5"));
    EXPECT_EQ(m.control(e.id("ReturnPhone", 1)).colour, ControlColour::WindowFace);
    EXPECT_TRUE(m.checked(e.id("InputZone", 6)));
    EXPECT_FALSE(m.control(e.id("InputZone", 6)).enabled);
    EXPECT_TRUE(m.control(e.id("fSecurityPhone1")).visible);
    EXPECT_TRUE(m.control(e.id("fTEST_PERIOD")).enabled);
    EXPECT_EQ(e.text("EditKissOffDelay"), s("30"));
    EXPECT_EQ(e.text("InputDescription", 9), s("Wejście 5 - zwykle podłączane jako wejście SABOTAŻ"));
    EXPECT_EQ(m.itemText(e.id("fZONE1_DELAY")), s("0"));
}

TEST(Defaults, NewKeepsTheValuesItDoesNotName)
{
    Editor e;
    EXPECT_EQ(e.model.itemText(e.id("fEVENT_CNT")), s("5"));
    EXPECT_EQ(e.model.itemText(e.id("fACCU_MIN")), s("11.0"));
    EXPECT_EQ(e.text("fAPN"), s("internet"));
    e.model.setItemIndex(e.id("fEVENT_CNT"), 8);
    e.model.setText(e.id("fAPN"), s("plus"));
    e.model.setText(e.id("fPIN"), s("1111"));
    // After a second loadDefaults, only the PIN returns to its default 7351, while the event count
    // and the APN keep the values set above.
    loadDefaults(e.model, e.phoneBase);
    EXPECT_EQ(e.model.itemText(e.id("fEVENT_CNT")), s("9"));
    EXPECT_EQ(e.text("fAPN"), s("plus"));
    EXPECT_EQ(e.text("fPIN"), s("7351"));
}

TEST(Defaults, NewAfterABuildAndSnapshotCountsAsUnmodified)
{
    Editor e;
    e.build();
    ConfigSnapshot snapshot;
    snapshot.take(e.image);
    loadDefaults(e.model, e.phoneBase);
    // The second build is 61 seconds later, and only this later stamp differs in the image, which
    // isModified ignores.
    buildImage(e.model, e.image, stampTime().addSecs(61));
    EXPECT_FALSE(isModified(e.image, snapshot));
    // A click on an alarm action cell changes a value that the build writes into the image, so the
    // image now differs from the snapshot.
    e.model.userClick(s("AlarmAction_3_3"));
    e.build();
    EXPECT_TRUE(isModified(e.image, snapshot));
}

}  // namespace
}  // namespace kavdex::test
