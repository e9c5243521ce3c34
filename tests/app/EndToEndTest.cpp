/*
 * Runs one full round trip against the in-process virtual module. The module is seeded with a
 * configuration whose object is "1357", and the form reads it. The object and one action cell are
 * then edited, and the result is saved to a file and written to the module. Finally the form
 * starts a new configuration, reopens the file, and checks that the edits and the rebuilt image
 * match what the module received.
 */
#include "app/MainWindow.h"

#include "base/TickClock.h"
#include "config/BuildImage.h"
#include "config/ConfigImage.h"
#include "sim/InProcessModule.h"
#include "link/Port.h"
#include "link/CommunicationWindow.h"
#include "link/SessionRunner.h"
#include "sim/VirtualModule.h"

#include "support/SessionCloser.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kavdex;

TEST(EndToEndTest, ReadEditSaveWriteNewAndOpenAgainOnTheVirtualModule)
{
    QTemporaryDir dir;
    StartOptions options;
    options.portOverride = QLatin1String(kVirtualPortName);
    options.family = 1;
    options.settings = SettingsFile(dir.path(), dir.filePath(QStringLiteral("user")));
    MainWindow form(options);
    CommunicationWindow comm(&form);
    // Every session the runner starts uses a ManualClock rather than the runner's default clock.
    comm.runner().setClockFactory([] { return std::make_unique<ManualClock>(); });
    form.setCommunicationWindow(&comm);
    form.applyFamily(1);
    const QString file = dir.filePath(QStringLiteral("e2e.orv"));
    MainPrompts prompts = standardPrompts();
    // These prompts answer every question with yes, drop notices, and give the same file path to
    // every file dialog, so save and open run without a user and use one file.
    prompts.ask = [](QWidget *, const QString &) { return true; };
    prompts.notify = [](QWidget *, const FileNotice &) {};
    prompts.fileName = [&](QWidget *, bool, const QString &) { return file; };
    form.setPrompts(prompts);
    // The closer is given the communication window for the rest of the test.
    SessionCloser closer(comm);

    // The module holds a configuration of its own.
    const std::shared_ptr<VirtualModule> module = inProcessModule();
    ModuleMemories memories = module->memories();
    ConfigImage moduleImage;
    // The module's image starts from the form's own configuration, so the object number written at
    // offset 35 is the only difference a read should bring in.
    moduleImage.setBytes(0, form.document().image().config());
    moduleImage.setText(35, 4, QStringLiteral("1357"));
    memories.external.replace(0, ConfigImage::kConfigSize, moduleImage.configBytes());
    module->setMemories(memories);

    EditorModel &model = form.model();
    const int object = model.byName(QStringLiteral("fOBJECT"));
    const int cell = model.byName(QStringLiteral("AlarmAction_2_1"));
    form.readClicked();
    // A session result of 1 is what the test requires before going on. Without it the later checks
    // would be meaningless.
    ASSERT_EQ(comm.sessionResult(), 1);
    EXPECT_EQ(model.text(object), QStringLiteral("1357"));

    model.userEdit(object, QStringLiteral("2468"));
    model.userClick(QStringLiteral("AlarmAction_2_1"));
    form.saveFileClicked();
    form.writeClicked();
    ASSERT_EQ(comm.sessionResult(), 1);
    const QByteArray written = module->memories().external.left(ConfigImage::kConfigSize);
    EXPECT_EQ(written.mid(35, 4), QByteArray("2468"));
    // The action byte for input 2, slot 1 is at 440 + 4 × 2 = 448. One click stored 1 there, which
    // the form shows as "SMS".
    EXPECT_EQ(written.at(440 + 4 * 2), 1);  // input 2, slot 1: SMS

    form.newConfigClicked();
    // A new configuration resets the object to "0001", so the next check shows the value really
    // came back from the file.
    EXPECT_EQ(model.text(object), QStringLiteral("0001"));
    form.openFileClicked();
    EXPECT_EQ(model.text(object), QStringLiteral("2468"));
    EXPECT_EQ(model.text(cell), QStringLiteral("SMS"));
    form.document().buildImage();
    // The image rebuilt from the reopened file must match the bytes written to the module from
    // offset 152 on. Earlier bytes are not compared.
    EXPECT_EQ(form.document().image().configBytes().mid(152), written.mid(152));
}
