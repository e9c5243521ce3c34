/*
 * Tests the simulated module's memories: a save followed by a load through a state directory must
 * bring back every area and flag, loading from an empty directory keeps the defaults while a
 * five-byte internal.bin is refused with its name in the error, clearPasswordAndData wipes the
 * password, the configuration and both event areas but spares the phone base, and a
 * default-constructed object already holds a phone base that the entry codec and PhoneTable
 * accept.
 */
#include "sim/ModuleMemories.h"

#include "phones/PhoneEntryCodec.h"
#include "phones/PhoneTable.h"
#include "sim/SamplePhones.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace kavdex {
namespace {

TEST(ModuleMemories, KeepEverythingAcrossRunsInTheStateDirectory)
{
    QTemporaryDir dir;
    ModuleMemories written;
    // Writing the first and the last byte of the external area shows that save and load cover its
    // whole length.
    written.external[0] = 'C';
    written.external[ModuleMemories::kExternalSize - 1] = 'E';
    written.internal[5] = 'I';
    // The counters include zero and 4294967295u, the top of the unsigned 32-bit range, so a stored
    // width that cut or sign-extended them would fail the comparison.
    written.counters = {0, 4294967295u, 3, 4, 5};
    written.firmware[100] = 'F';
    written.password = "4321";
    written.passwordSet = true;
    // configured is set against its default, which is true as the next test shows, so a load that
    // ignored the saved flag would leave it true and fail.
    written.configured = false;
    written.firmwareInstalled = false;
    QString error;
    ASSERT_TRUE(written.save(dir.path(), &error)) << error.toStdString();

    // A fresh object starts from the defaults, so each check below proves its value came from the
    // files.
    ModuleMemories read;
    ASSERT_TRUE(read.load(dir.path(), &error)) << error.toStdString();
    EXPECT_EQ(read.external, written.external);
    EXPECT_EQ(read.internal, written.internal);
    EXPECT_EQ(read.counters, written.counters);
    EXPECT_EQ(read.firmware, written.firmware);
    EXPECT_EQ(read.password, QByteArray("4321"));
    EXPECT_TRUE(read.passwordSet);
    EXPECT_FALSE(read.configured);
    EXPECT_FALSE(read.firmwareInstalled);
}

TEST(ModuleMemories, AnEmptyDirectoryKeepsTheDefaultsAndABrokenFileIsRefused)
{
    QTemporaryDir dir;
    ModuleMemories memories;
    QString error;
    // An empty directory is not an error: load succeeds and leaves the defaults in place.
    ASSERT_TRUE(memories.load(dir.path(), &error));
    EXPECT_TRUE(memories.configured);

    QFile broken(dir.filePath(QStringLiteral("internal.bin")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("short");
    broken.close();
    // The same object is loaded again, and this time the five bytes in internal.bin make the load
    // fail.
    EXPECT_FALSE(memories.load(dir.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("internal.bin"))) << error.toStdString();
}

TEST(ModuleMemories, ClearingWipesPasswordConfigurationAndEventsButNotThePhoneBase)
{
    ModuleMemories memories;
    std::fill(memories.external.begin(), memories.external.end(), 'x');
    memories.passwordSet = true;
    memories.password = "1111";
    memories.clearPasswordAndData();
    EXPECT_FALSE(memories.passwordSet);
    EXPECT_FALSE(memories.configured);
    EXPECT_EQ(memories.external.size(), ModuleMemories::kExternalSize);
    // The configuration area is the first kConfigSize bytes of external, and clearing turns it all
    // to zero bytes.
    EXPECT_EQ(memories.external.left(ModuleMemories::kConfigSize), QByteArray(ModuleMemories::kConfigSize, '\0'));
    // The event memories are erased as the module erases them: every byte 0xFF.
    EXPECT_EQ(memories.external.mid(ModuleMemories::kEventRingOffset, ModuleMemories::kEventRingSize),
              QByteArray(ModuleMemories::kEventRingSize, '\xFF'));
    EXPECT_EQ(memories.external.mid(ModuleMemories::kQebEventOffset, ModuleMemories::kQebEventSize),
              QByteArray(ModuleMemories::kQebEventSize, '\xFF'));
    // The phone base still holds the 'x' written by the fill, so clearing left that range alone.
    EXPECT_EQ(memories.external.at(ModuleMemories::kPhoneBaseOffset), 'x');
}

TEST(ModuleMemories, ANewModuleHoldsASoundPhoneBaseWithNumbersCodesAndTexts)
{
    const ModuleMemories memories;
    const QByteArray base = memories.external.mid(ModuleMemories::kPhoneBaseOffset, ModuleMemories::kPhoneBaseSize);
    // firstFaultyEntryByte returns -1 when no entry in the image is faulty.
    EXPECT_EQ(firstFaultyEntryByte(base), -1);
    PhoneTable table;
    table.fillFromImage(base);
    EXPECT_EQ(table.occupiedCount(), kSamplePhoneNumbers + kSamplePhoneCodes);
    EXPECT_TRUE(table.checkNumbers());
    EXPECT_EQ(table.row(0).number, QStringLiteral("600100000"));
    // The rows after the kSamplePhoneNumbers number rows hold the codes, and the first of them
    // starts with 'T'.
    EXPECT_TRUE(table.row(kSamplePhoneNumbers).number.startsWith(u'T'));
    EXPECT_EQ(table.row(kSamplePhoneNumbers + 3).number.size(), 12);
    EXPECT_FALSE(table.welcomeText().isEmpty());
    EXPECT_FALSE(table.goodbyeText().isEmpty());
}

}  // namespace
}  // namespace kavdex
