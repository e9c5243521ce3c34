#include "link/TransferFixture.h"
#include "monitor/HistoryExport.h"
#include "sim/SampleEvents.h"

using namespace kavdex;

namespace {

const QDateTime kReadTime(QDate(2026, 12, 12), QTime(15, 0, 1));

// The saved file's row line of an empty ring slot: the row number and 16 empty cells.
QString emptyStandardRow(int row)
{
    static const int widths[] = {19, 19, 10, 10, 10, 10, 10, 10, 4, 5, 5, 5, 5, 4, 3, 6};
    QString line = QStringLiteral("|%1 |").arg(row, 3, 10, QLatin1Char('0'));
    for (const int width : widths)
        line += QString(width, QLatin1Char(' ')) + QLatin1Char('|');
    return line;
}

// The event-buffer read of the virtual module as the history window receives it.
class HistoryFromModule : public TransferFixture {
protected:
    QStringList readHistoryLines(bool qebMode)
    {
        const HistoryLayout layout = historyLayoutFor(qebMode);
        job.qebMode = qebMode;
        job.blockSize = static_cast<int>(HistoryModel::eventBufferSize(layout));
        EXPECT_EQ(run(LinkAction::ReadEventBuffer), 1) << lines().join('\n').toStdString();
        const EventBufferRead read =
            deviceEventBufferRead(QByteArrayView(image).first(job.blockSize), memory.eventWriteIndex, memory.device);
        return fileLines(historyFileOfRead(layout, read, kReadTime));
    }

    // The file of the sample memory as a module with the virtual module's identity delivers it.
    static QStringList sampleLines(bool qebMode, const QByteArray &memory, int writeIndex, const QString &serial)
    {
        const EventBufferRead read{memory, writeIndex, 4, 1, 22, serial};
        return fileLines(historyFileOfRead(historyLayoutFor(qebMode), read, kReadTime));
    }

    static QStringList fileLines(const QByteArray &file)
    {
        EXPECT_TRUE(file.endsWith("\r\n"));
        QStringList split = QString::fromLatin1(file).split(QStringLiteral("\r\n"));
        split.removeLast();
        return split;
    }
};

TEST_F(HistoryFromModule, ByteStreamModuleReportsItsWriteIndexSoTheNewestEventComesFirst)
{
    useByteStream();
    const QStringList read = readHistoryLines(false);
    ASSERT_EQ(read.size(), 6 + 201);
    EXPECT_EQ(read[1], QStringLiteral("Firmware      : 04.01 f22"));
    // The semicolon list puts the platform code in front of the serial number.
    EXPECT_EQ(read[2], QStringLiteral("Numer seryjny : 1200012345"));
    EXPECT_EQ(read[3], QStringLiteral("Data odczytu  : 2026-12-12 15:00:01"));
    // Slot 169 holds the last of the 170 records; the erased slots follow at the end.
    EXPECT_TRUE(read[7].startsWith(QStringLiteral("|001 |2024-04-04 16:39:13|"))) << read[7].toStdString();
    EXPECT_EQ(read[6 + 200], emptyStandardRow(200));
    const SampleEventRing ring = sampleStandardEventRing();
    EXPECT_EQ(read.join('\n').toStdString(),
              sampleLines(false, ring.bytes, ring.writeIndex, QStringLiteral("1200012345")).join('\n').toStdString());
}

TEST_F(HistoryFromModule, FramedModuleReportsNoWriteIndexSoRowOneIsSlot199)
{
    const QStringList read = readHistoryLines(false);
    ASSERT_EQ(read.size(), 6 + 201);
    for (int row = 1; row <= 30; ++row)
        ASSERT_EQ(read[6 + row], emptyStandardRow(row));
    EXPECT_TRUE(read[6 + 31].startsWith(QStringLiteral("|031 |2024-04-04 16:39:13|"))) << read[37].toStdString();
    EXPECT_EQ(read, sampleLines(false, sampleStandardEventRing().bytes, 0, QStringLiteral("0000012345")));
}

TEST_F(HistoryFromModule, QebModuleDeliversItsWholeEventMemory)
{
    const QStringList read = readHistoryLines(true);
    ASSERT_EQ(read.size(), 6 + 24576);
    EXPECT_EQ(read[6],
              QStringLiteral("|L.P.  |Data               |Akcja") + QString(75, QLatin1Char(' ')) + QLatin1Char('|'));
    EXPECT_EQ(read, sampleLines(true, sampleQebEventMemory(), 0, QStringLiteral("0000012345")));
}

}  // namespace
