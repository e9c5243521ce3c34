/*
 * Tests choosing a label printer from the printer list, the candidate label file paths, and
 * printing a label file. The printing tests start their own CupsScheduler, skip when it cannot
 * run, and point CUPS clients in this process at it through CUPS_SERVER, so jobs reach the
 * scheduler's file device instead of a real printer.
 */
#include "tools/CupsScheduler.h"
#include "tools/LabelPrinter.h"

#include "link/CoreApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace kavdex;

TEST(LabelPrinterChoiceTest, ALabelPrinterIsPreferredOverTheDefault)
{
    // selected is the index of the default printer, -1 for none; chosen is the index expected
    // back, -1 when the list is empty.
    const struct {
        QStringList printers;
        qsizetype selected;
        qsizetype chosen;
    } cases[] = {
        // No ELTRON or ZEBRA printer: the default stays.
        {{QStringLiteral("Office_Laser"), QStringLiteral("PDF")}, 1, 1},
        // The default is one already, whatever the case of its name.
        {{QStringLiteral("Zebra_GK420"), QStringLiteral("my-zebra")}, 1, 1},
        // Otherwise the first label printer of the list.
        {{QStringLiteral("Office_Laser"), QStringLiteral("Eltron-2844"), QStringLiteral("ZEBRA")}, 0, 1},
        // No default printer at all.
        {{QStringLiteral("Office_Laser"), QStringLiteral("ZEBRA")}, -1, 1},
        {{QStringLiteral("Office_Laser")}, -1, 0},
        {{}, -1, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chooseLabelPrinter(c.printers, c.selected), c.chosen) << c.printers.join(u',').toStdString();
}

TEST(LabelPrinterFileTest, MissingLabelFileIsNamedInTheOutcome)
{
    QTemporaryDir dir;
    const QStringList candidates =
        labelFileCandidates(dir.filePath(QStringLiteral("prog")), dir.filePath(QStringLiteral("user")));
    // The user directory's file is listed before the program directory's.
    ASSERT_EQ(candidates, (QStringList{dir.filePath(QStringLiteral("user/test.txt")),
                                       dir.filePath(QStringLiteral("prog/test.txt"))}));
    // Neither candidate exists in the fresh temporary directory, and the outcome must name both
    // paths.
    const LabelPrintResult result = printLabelFile(QStringLiteral("ZEBRA"), candidates);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.outcome.contains(candidates.first())) << result.outcome.toStdString();
    EXPECT_TRUE(result.outcome.contains(candidates.last())) << result.outcome.toStdString();
}

TEST(LabelPrinterCupsTest, LabelFileReachesTheQueueDeviceUnchanged)
{
    test::ensureCoreApplication();
    test::CupsScheduler cups(QStringLiteral("ZEBRA-test"));
    if (!cups.failure().isEmpty())
        GTEST_SKIP() << "no CUPS scheduler of the test's own: " << cups.failure().toStdString();
    // Set before printing so that CUPS clients in this process address this scheduler, the only
    // one where the queue "ZEBRA-test" exists.
    qputenv("CUPS_SERVER", cups.server().toLatin1());

    // Bytes that any filter would change: controls, NUL, 8-bit, and a label language's commands.
    QByteArray label("^XA^FO50,50^FDKavdex\xa3\xf3\x64\x9f^FS^XZ\r\n");
    // A string literal given to QByteArray stops at its first NUL, so the NUL byte is appended
    // separately.
    label.append('\0');
    label.append("\x1b\x40\xff\n", 4);
    const QString programDir = QDir(cups.directory()).filePath(QStringLiteral("prog"));
    ASSERT_TRUE(QDir().mkpath(programDir));
    QFile file(QDir(programDir).filePath(QStringLiteral("test.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(label);
    file.close();

    const LabelPrintResult result = printLabelFile(QStringLiteral("ZEBRA-test"), labelFileCandidates(programDir, {}));
    ASSERT_TRUE(result.ok) << result.outcome.toStdString();
    // The job reaches the device file through the scheduler and backend after printLabelFile
    // returns, hence the wait of up to twenty seconds; equality then shows that no byte was added,
    // dropped or changed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cups.deviceOutput().size() >= label.size(); }, 20000));
    EXPECT_EQ(cups.deviceOutput(), label);
}

TEST(LabelPrinterCupsTest, UnknownQueueIsAFailureWithTheSpoolersReason)
{
    test::ensureCoreApplication();
    test::CupsScheduler cups(QStringLiteral("ZEBRA-test"));
    if (!cups.failure().isEmpty())
        GTEST_SKIP() << "no CUPS scheduler of the test's own: " << cups.failure().toStdString();
    qputenv("CUPS_SERVER", cups.server().toLatin1());
    const QString programDir = QDir(cups.directory()).filePath(QStringLiteral("prog"));
    ASSERT_TRUE(QDir().mkpath(programDir));
    QFile file(QDir(programDir).filePath(QStringLiteral("test.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("label");
    file.close();

    // The file exists, so only the queue name can fail; the outcome is "nieudane:", the queue
    // name, then the spooler's reason.
    const LabelPrintResult result =
        printLabelFile(QStringLiteral("no-such-queue"), labelFileCandidates(programDir, {}));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.outcome.startsWith(QStringLiteral("nieudane: no-such-queue: "))) << result.outcome.toStdString();
}
