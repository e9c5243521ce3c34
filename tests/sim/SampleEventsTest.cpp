/*
 * Decodes the sample event memories through HistoryModel. The standard ring must show 170 written
 * records, newest first, with erased rows after them and a mix of event kinds. The Qeb memory,
 * read with its own layout and pointer, must show every event text in a fixed list somewhere in
 * its first 1500 rows, followed by a record of unknown type at row 1501.
 */
#include "monitor/HistoryModel.h"
#include "sim/SampleEvents.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace kavdex;

TEST(SampleEvents, StandardRingHoldsRecordsErasedSlotsAndAWriteIndex)
{
    const SampleEventRing ring = sampleStandardEventRing();
    ASSERT_EQ(ring.bytes.size(), kStandardEventBufferSize);
    // A write index of 170 means slots 0 to 169 hold records and the rest of the ring is erased.
    ASSERT_EQ(ring.writeIndex, 170);

    HistoryModel model;
    model.fillGrid(ring.bytes, ring.writeIndex);
    QSet<QString> events;
    int epochDates = 0;
    // Grid rows count from 1; column 1 holds the date and column 2 the event text.
    for (int row = 1; row <= 170; ++row) {
        ASSERT_FALSE(model.cell(row, 1).isEmpty()) << row;
        // The first four characters of each text identify its kind. The empty prefix in the list
        // below can only be found if some record's text is empty.
        events << model.cell(row, 2).left(4);
        // This counts the records that show this one fixed timestamp, and exactly one is expected
        // below.
        epochDates += model.cell(row, 1) == QLatin1String("1976-01-10 00:00:00");
    }
    // Erased slots decode to rows with no date, which also shows that the grid has at least 200
    // rows.
    for (int row = 171; row <= 200; ++row)
        ASSERT_TRUE(model.cell(row, 1).isEmpty()) << row;
    // Newest first: the record in slot 169 was written last.
    EXPECT_GT(model.cell(1, 1), model.cell(2, 1));
    EXPECT_EQ(epochDates, 1);
    for (const char *prefix : {"4/2 ", "CID:", "TEST", "AC -", "WE 1", "EX 1", "GSM ", ""})
        EXPECT_TRUE(events.contains(QString::fromLatin1(prefix))) << prefix;
}

TEST(SampleEvents, QebMemoryCoversEveryDecodedKind)
{
    const QByteArray memory = sampleQebEventMemory();
    ASSERT_EQ(memory.size(), kQebEventBufferSize);
    HistoryModel model;
    model.setLayout(HistoryLayout::Qeb);
    // The write index passed is 0: with the Qeb layout the model reads the pointer from the memory
    // itself, and the label reports 1501.
    model.fillGrid(memory, 0);
    EXPECT_EQ(model.ptrLabel(), QStringLiteral("Ptr: 1501 (v3)"));

    QSet<QString> texts;
    // Only the first 1500 rows are collected, since row 1501 is checked separately.
    for (int row = 1; row <= 1500; ++row)
        texts << model.cell(row, 2);
    EXPECT_EQ(model.cell(1501, 2), QStringLiteral("F- Unknown type: 15"));
    // The record at row 1501 shows FF in every part of its date.
    EXPECT_EQ(model.cell(1501, 1), QStringLiteral("20FF-FF-FF FF:FF:FF"));
    EXPECT_EQ(model.cell(1, 1), QStringLiteral("2024-03-30 22:15:00"));

    const char *expected[] = {"F+ *** SYSTEM START **** [0x12][0x34]",
                              "F+ Power On test",
                              "F+ Disarmed",
                              "F+ Disarmed / ready to autoarm",
                              "F+ Arming",
                              "F+ Armed",
                              "F- Prealarm (KEYS!)",
                              "F- Alarm !  input: 3 value: 600",
                              "F- Alarm ! (Shredder ON)",
                              "F- System stopped - shredder activated",
                              "F- Hardware malfunction",
                              "F- Door ERROR-system blocked in: 2",
                              "F- Unknown state : 14 [0x0E0102]",
                              "F+ Vin connected",
                              "F+ Vin disconnected",
                              "F+ Battery charging",
                              "F+ Battery charged (peak)",
                              "F+ Battery charged (timeout)",
                              "F+ Battery charged (Vmax)",
                              "F+ Battery charged (overheat)",
                              "F+ Battery charged (already charged)",
                              "F+ Battery error",
                              "F+ System reset (button)",
                              "F- Arm failed - input violation [k:2][i:5]",
                              "F+ Adding tag start [by TAG master]",
                              "F+ Adding tag start [by PC command]",
                              "F+ Adding tag finish",
                              "F- CHANGE IN3 to: ALARM [1]",
                              "F+ CHANGE IN3 to: NORMAL [0]",
                              "F+ VIN:13.8 VBAT:13.3 Temp:23",
                              "F+ 07715E2A [ Master ]",
                              "F- 07715E2A",
                              "F+ 07715E [3]",
                              "F+ SMS  : +4860123456789",
                              "F+ Text : ALARM WE",
                              "F+ CLIP : +4860234567",
                              "F- GSM RESTART [0x19][0x02]",
                              "F+ Restart request[0x03][0x00]",
                              "F+ Fmr change v5s12f3 -> v5s13f1",
                              "F+ New config (by RS)",
                              "F+ Set date time (by RS)",
                              "F+ Set date time (from GSM)",
                              "F+ Set date time (by Server)",
                              "F+ Unknown type: 9"};
    // Each expected text must appear somewhere in rows 1 to 1500; neither the order nor the number
    // of times it appears is checked.
    for (const char *text : expected)
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
}
