/*
 * Checks how the main window and its history window work together: the toolbar button, reading the
 * event memory for each family, keeping the family across shows, opening combined configuration
 * and history files, and a full read from the virtual module. Each window gets prompts that agree
 * to every question and keep only the notice texts. Each then has the fixture's history window
 * attached. History dialogs are modal, so each test posts a zero-delay timer first. The timer runs
 * inside the dialog's event loop, acts on the dialog, then rejects it so the click handler
 * returns.
 */
#include "app/MainWindow.h"
#include "base/TickClock.h"
#include "link/Port.h"
#include "link/CommunicationWindow.h"
#include "link/SessionRunner.h"
#include "config/BinaryConfigFile.h"
#include "monitor/HistoryWindow.h"
#include "sim/SampleEvents.h"

#include "support/SessionCloser.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// The main window with its history window, as start-up wires them; dialogs and boxes answered here.
class MainHistoryTest : public testing::Test {
protected:
    MainHistoryTest() { options_.settings = SettingsFile(dir_.path(), dir_.filePath(QStringLiteral("user"))); }

    std::unique_ptr<MainWindow> makeWindow(int family)
    {
        auto form = std::make_unique<MainWindow>(options_);
        MainPrompts prompts;
        // Every question is answered yes, so no test here stops on an unsaved-edit question.
        prompts.ask = [](QWidget *, const QString &) { return true; };
        prompts.notify = [this](QWidget *, const FileNotice &notice) { notices_ << notice.text; };
        prompts.fileName = [this](QWidget *, bool, const QString &) { return chosen_; };
        prompts.fileExists = [](const QString &path) { return QFile::exists(path); };
        form->setPrompts(prompts);
        form->applyFamily(family);
        form->setHistoryWindow(&history_);
        return form;
    }
    QString path(const char *name) const { return dir_.filePath(QLatin1String(name)); }

    QTemporaryDir dir_;
    StartOptions options_;
    // Declared after dir_ and before the test's local window, so it outlives every window holding
    // a pointer to it.
    HistoryWindow history_;
    QStringList notices_;
    QString chosen_;
};

TEST_F(MainHistoryTest, HistoryButtonIsShownAndOpensTheWindowModally)
{
    auto form = makeWindow(1);
    auto *button = form->findChild<QToolButton *>(QStringLiteral("historyButton"));
    ASSERT_NE(button, nullptr);
    auto *toolbar = form->findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    ASSERT_NE(toolbar, nullptr);
    const QList<QAction *> actions = toolbar->actions();
    const auto action = std::find_if(actions.begin(), actions.end(),
                                     [&](QAction *item) { return toolbar->widgetForAction(item) == button; });
    ASSERT_NE(action, actions.end());
    EXPECT_TRUE((*action)->isVisible());
    bool openedModally = false;
    // Posted before the click: the click blocks in the dialog's modal loop, and the timer runs
    // inside that loop, where it can see the dialog open and then close it.
    QTimer::singleShot(0, &history_, [&] {
        openedModally = history_.isVisible() && history_.isModal();
        history_.reject();
    });
    button->click();
    EXPECT_TRUE(openedModally);
}

struct FamilyRead {
    int family;
    // The event buffer length the read must ask the link runner for.
    int length;
    int newestRow;  // where the newest event shows after a read: the ring goes backwards from write index 0
    const char *newestDate;
};

class MainHistoryRead : public MainHistoryTest, public testing::WithParamInterface<FamilyRead> {};

TEST_P(MainHistoryRead, ReadRunsActionSixWithTheFamilysLengthIntoTheGrid)
{
    const FamilyRead &expected = GetParam();
    auto form = makeWindow(expected.family);
    // Family 4 uses the QEB event memory sample, the others the standard ring sample. The runner
    // writes it at image offset 0 on every call, failed or not.
    const QByteArray memory = expected.family == 4 ? sampleQebEventMemory() : sampleStandardEventRing().bytes;
    QList<std::pair<LinkAction, int>> runs;
    bool succeed = false;
    form->setLinkRunner([&](LinkAction action, int length) {
        runs.append({action, length});
        form->document().image().setBytes(0, memory);
        return succeed;
    });

    // Opening the window gives it the family's layout; a failed read leaves it as it was.
    bool emptyAfterFailure = false;
    QTimer::singleShot(0, &history_, [&] {
        history_.readClicked();
        // The first read fails, so the grid must still have no history and an empty date in the
        // row where the newest event would go.
        emptyAfterFailure = !history_.model().hasHistory() && history_.model().cell(expected.newestRow, 1).isEmpty();
        succeed = true;
        history_.readClicked();
        history_.reject();
    });
    form->historyClicked();
    EXPECT_TRUE(emptyAfterFailure);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs.last(), std::make_pair(LinkAction::ReadEventBuffer, expected.length));
    EXPECT_TRUE(history_.model().hasHistory());
    // Family 4 fills a grid of 24576 rows, the others 201.
    EXPECT_EQ(history_.model().gridRowCount(), expected.family == 4 ? 24576 : 201);
    EXPECT_EQ(history_.model().cell(expected.newestRow, 1), QLatin1String(expected.newestDate));
}

INSTANTIATE_TEST_SUITE_P(Families, MainHistoryRead,
                         testing::Values(FamilyRead{1, 8000, 31, "2024-04-04 16:39:13"},
                                         FamilyRead{3, 8000, 31, "2024-04-04 16:39:13"},
                                         FamilyRead{4, 393216, 1, "2024-03-30 22:15:00"}));

TEST_F(MainHistoryTest, AShowAfterTheFirstKeepsTheFamilysEventMemory)
{
    // The start options ask for family 4, while makeWindow applies family 1. The first show
    // switches to QEB mode, and hiding and showing again must keep it.
    options_.family = 4;
    auto form = makeWindow(1);
    form->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->qebMode());
    form->hide();
    form->show();
    QList<int> lengths;
    form->setLinkRunner([&](LinkAction, int length) {
        lengths.append(length);
        return false;
    });
    QTimer::singleShot(0, &history_, [&] {
        history_.readClicked();
        history_.reject();
    });
    form->historyClicked();
    EXPECT_TRUE(form->qebMode());
    // The runner fails, but the single call it gets still carries the QEB length 393216.
    EXPECT_EQ(lengths, QList<int>{393216});
}

TEST_F(MainHistoryTest, OpeningACombinedFileFillsLabelsAndSortsTheHistory)
{
    auto form = makeWindow(1);
    const int object = form->model().byName(QStringLiteral("fOBJECT"));
    form->model().setText(object, QStringLiteral("4321"));
    form->document().setConfigPath(path("biuro.bCFG"));
    form->document().buildImage();
    // The first 5120 bytes of the built image become the configuration part of a combined file,
    // followed by the standard event ring.
    const QByteArrayView image(form->document().image().data(), 5120);
    QFile file(path("biuro.bCFG"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BinaryConfigFile::encode(image, sampleStandardEventRing().bytes));
    file.close();

    chosen_ = path("biuro.bCFG");
    form->openFileClicked();
    ASSERT_GE(notices_.size(), 2);
    // A combined file gives two notices, configuration first and history last.
    EXPECT_EQ(notices_[notices_.size() - 2], QStringLiteral("Konfiguracja otwarta pomyślnie"));
    EXPECT_EQ(notices_.last(), QStringLiteral("Historia otwarta pomyślnie"));
    const HistoryModel &model = history_.model();
    EXPECT_EQ(model.firmwareLabel(), QStringLiteral("?"));
    // A file-loaded history has no firmware to show, so the label shows "?", and the serial label
    // shows the file name.
    EXPECT_EQ(model.serialNumberLabel(), QStringLiteral("biuro.bCFG"));
    EXPECT_TRUE(history_.findChild<QPushButton *>(QStringLiteral("SaveButton"))->isEnabled());
    // Date order: the 30 erased slots first, then the record of an unset clock, the newest last.
    EXPECT_EQ(model.cell(30, 1), QString());
    EXPECT_EQ(model.cell(31, 1), QStringLiteral("1976-01-10 00:00:00"));
    EXPECT_EQ(model.cell(200, 1), QStringLiteral("2024-04-04 16:39:13"));
    // The editor and the snapshot keep the file's configuration.
    EXPECT_EQ(form->model().text(object), QStringLiteral("4321"));
    EXPECT_FALSE(form->document().checkModified());
}

TEST_F(MainHistoryTest, ReadFromTheVirtualModuleThroughTheCommunicationWindowLabelsTheGrid)
{
    options_.portOverride = QLatin1String(kVirtualPortName);
    auto form = makeWindow(1);
    CommunicationWindow comm(form.get());
    // The runner's sessions use manual clocks. The closer ends the session when the test finishes.
    comm.runner().setClockFactory([] { return std::make_unique<ManualClock>(); });
    form->setCommunicationWindow(&comm);
    const SessionCloser closer(comm);

    QTimer::singleShot(0, &history_, [&] {
        history_.readClicked();
        history_.reject();
    });
    form->historyClicked();
    // The whole read must finish with session result 1 before the labels are checked.
    ASSERT_EQ(comm.sessionResult(), 1);
    EXPECT_EQ(history_.findChild<QLabel *>(QStringLiteral("FirmwareLabel"))->text(), QStringLiteral("04.01 f22"));
    EXPECT_EQ(history_.findChild<QLabel *>(QStringLiteral("SerialNumberLabel"))->text(), QStringLiteral("0000012345"));
    // A framed module reports no write index: the newest of the sample events is in row 31.
    EXPECT_EQ(history_.model().cell(31, 1), QStringLiteral("2024-04-04 16:39:13"));
}

}  // namespace
