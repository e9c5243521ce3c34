#include "sim/ModuleMemories.h"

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
    written.external[0] = 'C';
    written.external[ModuleMemories::kExternalSize - 1] = 'E';
    written.internal[5] = 'I';
    written.counters = {0, 4294967295u, 3, 4, 5};
    written.firmware[100] = 'F';
    written.password = "4321";
    written.passwordSet = true;
    written.configured = false;
    written.firmwareInstalled = false;
    QString error;
    ASSERT_TRUE(written.save(dir.path(), &error)) << error.toStdString();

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
    ASSERT_TRUE(memories.load(dir.path(), &error));
    EXPECT_TRUE(memories.configured);

    QFile broken(dir.filePath(QStringLiteral("internal.bin")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("short");
    broken.close();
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
    EXPECT_EQ(memories.external.left(ModuleMemories::kConfigSize + ModuleMemories::kEventRingSize),
              QByteArray(ModuleMemories::kConfigSize + ModuleMemories::kEventRingSize, '\0'));
    EXPECT_EQ(memories.external.at(ModuleMemories::kPhoneBaseOffset), 'x');
    EXPECT_EQ(memories.external.at(ModuleMemories::kQebEventOffset), '\0');
}

}  // namespace
}  // namespace kavdex
