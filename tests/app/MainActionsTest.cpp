/*
 * Drives the main window's file, link and keyboard actions through injected prompts and link
 * runners, and checks what the window asks, reports and holds afterwards. The fixture builds each
 * window with settings rooted in a temporary directory. Its prompt callbacks record every
 * question, notice and dialog start directory, and answer with the test's chosen reply and file
 * name. Tests then change the editor model or files on disk, call the click handlers directly and
 * compare the recorded prompts and model texts. Link actions never reach a port: each test
 * installs a runner that fills the document image and returns success or failure.
 */
#include "app/KeySequence.h"
#include "app/MainWindow.h"

#include "config/EditorRules.h"
#include "monitor/HistoryWindow.h"

#include <QAbstractButton>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// The question shown when unsaved edits would be lost by a new configuration or by closing;
// kModifiedOpen is its longer wording.
const QString kModified = QStringLiteral("Konfiguracja była modyfikowana ! Czy chcesz kontynuować ?");
const QString kModifiedOpen = QStringLiteral("Bieżąca konfiguracja była modyfikowana ! Czy chcesz kontynuować ?");

// Answers the window's questions and dialogs, and keeps what it was asked and shown.
class MainActionsTest : public ::testing::Test {
protected:
    // Settings live in the temporary directory, so every window starts from the same empty
    // settings and nothing outside the test is read or written.
    MainActionsTest() { options_.settings = SettingsFile(dir_.path(), dir_.filePath(QStringLiteral("user"))); }

    // Each window gets fresh prompts bound to this fixture, so all windows made in one test add to
    // the same recorded lists.
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto form = std::make_unique<MainWindow>(options_);
        MainPrompts prompts;
        prompts.ask = [this](QWidget *, const QString &text) {
            questions_ << text;
            return answer_;
        };
        prompts.notify = [this](QWidget *, const FileNotice &notice) { notices_ << notice; };
        // An empty chosen_ stands for a cancelled dialog. The directory each dialog starts in is
        // kept so tests can check where it opened.
        prompts.fileName = [this](QWidget *, bool, const QString &directory) {
            dialogDirs_ << directory;
            return chosen_;
        };
        // The real filesystem decides existence, so a file a test creates beforehand makes the
        // save ask before overwriting.
        prompts.fileExists = [](const QString &path) { return QFile::exists(path); };
        form->setPrompts(prompts);
        return form;
    }
    // Resolves a field name to the model id that text() and setText() take.
    static int id(MainWindow &form, const char *name) { return form.model().byName(QLatin1String(name)); }
    QString path(const char *name) const { return dir_.filePath(QLatin1String(name)); }

    QTemporaryDir dir_;
    StartOptions options_;
    QStringList questions_;
    FileNotices notices_;
    QStringList dialogDirs_;
    QString chosen_;
    // The reply to every question. True lets the pending action go ahead.
    bool answer_ = true;
};

}  // namespace

TEST_F(MainActionsTest, AFreshStartIsUnmodifiedInEveryFamily)
{
    // Families 1 to 4 each get a new window. If a family's start-up state counted as modified, new
    // or open would ask a question and fill questions_.
    for (int family = 1; family <= 4; ++family) {
        auto form = makeWindow();
        form->applyFamily(family);
        form->newConfigClicked();
        form->openFileClicked();  // the dialog is cancelled (no name chosen)
        EXPECT_TRUE(questions_.isEmpty()) << family;
    }
}

TEST_F(MainActionsTest, TheDateStampAloneIsNoModification)
{
    auto form = makeWindow();
    // A fixed clock would change the date stamp in the image. checkModified must still report
    // false until a real field changes.
    form->document().setClock([] { return QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9)); });
    EXPECT_FALSE(form->document().checkModified());
    form->model().setText(id(*form, "fOBJECT_NAME"), QStringLiteral("Hala"));
    EXPECT_TRUE(form->document().checkModified());
}

TEST_F(MainActionsTest, NewAsksAfterAnEditAndCancelKeepsTheEdit)
{
    auto form = makeWindow();
    form->model().setText(id(*form, "fPIN"), QStringLiteral("1111"));
    // Refusing the question must leave the edited PIN in place. After agreeing, new restores the
    // default "7351" and the document counts as unmodified again.
    answer_ = false;
    form->newConfigClicked();
    EXPECT_EQ(questions_, QStringList{kModified});
    EXPECT_EQ(form->model().text(id(*form, "fPIN")), QStringLiteral("1111"));
    answer_ = true;
    form->newConfigClicked();
    EXPECT_EQ(form->model().text(id(*form, "fPIN")), QStringLiteral("7351"));
    EXPECT_FALSE(form->document().checkModified());
}

TEST_F(MainActionsTest, SavedFilesOpenAgainWithTheEditsInBothFormats)
{
    // One text-format name and one binary-format name. Each gets a fresh window and runs save,
    // new, then open with the same chosen_ path.
    for (const char *name : {"obiekt.orv", "obraz.bCFG"}) {
        notices_.clear();
        auto form = makeWindow();
        form->model().setText(id(*form, "fOBJECT"), QStringLiteral("4321"));
        // A user click on this field sets it to "SMS". New clears it and open must bring it back,
        // so the round trip covers clicked fields as well as typed ones.
        form->model().userClick(QStringLiteral("AlarmAction_3_1"));
        chosen_ = path(name);
        form->saveFileClicked();
        ASSERT_FALSE(notices_.isEmpty());
        EXPECT_EQ(notices_.last().text, QStringLiteral("Konfiguracja została zapisana")) << name;
        // The title must end with the saved file name and the closing " ]".
        EXPECT_TRUE(form->windowTitle().endsWith(QLatin1String(name) + QStringLiteral(" ]")));

        form->newConfigClicked();
        EXPECT_EQ(form->model().text(id(*form, "AlarmAction_3_1")), QString());
        form->openFileClicked();
        EXPECT_EQ(form->model().text(id(*form, "fOBJECT")), QStringLiteral("4321")) << name;
        EXPECT_EQ(form->model().text(id(*form, "AlarmAction_3_1")), QStringLiteral("SMS")) << name;
        EXPECT_FALSE(form->document().checkModified()) << name;
        // The dialogs start where the last file was.
        EXPECT_EQ(dialogDirs_.last(), dir_.path());
    }
    EXPECT_TRUE(questions_.isEmpty());
}

TEST_F(MainActionsTest, BcfgInAnOrvNameOpensAsBinaryButSavesAsText)
{
    auto form = makeWindow();
    // The name contains "bcfg" but ends in ".orv". Save writes the text format, which the
    // "[CONFIG]" check on the raw bytes confirms.
    chosen_ = path("kopia_bcfg.orv");
    form->saveFileClicked();
    QFile file(chosen_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[CONFIG]"));
    file.close();

    notices_.clear();
    const QString before = form->windowTitle();
    form->model().setText(id(*form, "fPIN"), QStringLiteral("2222"));
    // Rebuilding the image and taking a snapshot makes the edited PIN the unmodified state, so
    // opening asks nothing and any change after the open can only come from the file.
    form->document().buildImage();
    form->document().takeSnapshot();
    form->openFileClicked();
    // Read as a binary file: its sum box, then the refusal of the trailer.
    ASSERT_EQ(notices_.size(), 2);
    EXPECT_EQ(notices_.at(0).kind, FileNotice::Kind::Plain);
    EXPECT_EQ(notices_.at(1).text, QStringLiteral("Niepoprawny plik konfiguracji"));
    // The failed open changed neither the editor nor the name.
    EXPECT_EQ(form->model().text(id(*form, "fPIN")), QStringLiteral("2222"));
    EXPECT_EQ(form->windowTitle(), before);
}

TEST_F(MainActionsTest, ATextFileWithoutAConfigurationIsRefusedAndTheEditorKept)
{
    auto form = makeWindow();
    chosen_ = path("notatki.orv");
    QFile notes(chosen_);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    // Plain text with none of the configuration markers. Open must refuse it and report the path.
    notes.write("Zadzwonic do klienta\r\nkod=1234\r\n");
    notes.close();
    form->model().setText(id(*form, "fPIN"), QStringLiteral("2222"));
    const QString before = form->windowTitle();
    form->openFileClicked();
    ASSERT_EQ(notices_.size(), 1);
    EXPECT_EQ(notices_.at(0),
              (FileNotice{FileNotice::Kind::Error, QStringLiteral("Plik nie zawiera konfiguracji: ") + chosen_}));
    EXPECT_EQ(form->model().text(id(*form, "fPIN")), QStringLiteral("2222"));
    EXPECT_EQ(form->windowTitle(), before);
    // The edit before the refused open is still pending, so the document stays modified.
    EXPECT_TRUE(form->document().checkModified());
}

TEST_F(MainActionsTest, RefusingToOverwriteCancelsTheSave)
{
    auto form = makeWindow();
    chosen_ = path("stary.orv");
    QFile old(chosen_);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stare");
    old.close();
    // Answering no to the overwrite question must cancel the save and leave the old bytes "stare"
    // untouched.
    answer_ = false;
    form->saveFileClicked();
    EXPECT_EQ(questions_, QStringList{QStringLiteral("Czy nadpisać wybrany plik ?")});
    ASSERT_EQ(notices_.size(), 1);
    EXPECT_EQ(notices_.at(0),
              (FileNotice{FileNotice::Kind::Information, QStringLiteral("Anulowano zapis konfiguracji")}));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("stare"));
}

TEST_F(MainActionsTest, ClosingWithEditsAsksFirst)
{
    auto form = makeWindow();
    form->show();
    // Gives the window time to be shown, so close() goes through the normal close event that asks
    // about edits.
    QTest::qWait(20);
    form->model().setText(id(*form, "fOBJECT_NAME"), QStringLiteral("Biuro"));
    answer_ = false;
    // close() returns false while the question is refused, and true once it is accepted.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(questions_, QStringList{kModified});
    answer_ = true;
    EXPECT_TRUE(form->close());
}

TEST_F(MainActionsTest, ReadShowsTheModuleImageOnlyOnSuccess)
{
    auto form = makeWindow();
    bool succeed = false;
    // The runner writes "5678" at offset 35, width 4, where fOBJECT lives, and returns succeed. It
    // writes on both calls, so only the success flag decides whether the window takes the image.
    form->setLinkRunner([&](LinkAction action, int length) {
        EXPECT_EQ(action, LinkAction::ReadConfiguration);
        EXPECT_EQ(length, 5120);
        form->document().image().setText(35, 4, QStringLiteral("5678"));
        return succeed;
    });
    form->readClicked();
    // After the failed read, fOBJECT keeps the default "9999" and the written bytes are ignored.
    EXPECT_EQ(form->model().text(id(*form, "fOBJECT")), QStringLiteral("9999"));
    succeed = true;
    form->readClicked();
    EXPECT_EQ(form->model().text(id(*form, "fOBJECT")), QStringLiteral("5678"));
    EXPECT_FALSE(form->document().checkModified());
}

TEST_F(MainActionsTest, TenKeysToggleTheDiagnosticsPageOnce)
{
    auto form = makeWindow();
    const auto &keys = KeySequence::keys();
    // The first nine keys of the sequence, followed by F1 in place of the tenth, must not open the
    // page. Then the full sequence must open it, which shows the broken attempt left nothing
    // behind.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(form.get(), static_cast<Qt::Key>(keys[static_cast<size_t>(i)]));
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_FALSE(form->isPageTabVisible(QStringLiteral("TabQES")));
    for (const int key : keys)
        QTest::keyClick(form.get(), static_cast<Qt::Key>(key));
    EXPECT_TRUE(form->isPageTabVisible(QStringLiteral("TabQES")));
    EXPECT_TRUE(form->isPageTabVisible(QStringLiteral("hiddenTab")));
}

TEST_F(MainActionsTest, InternalMemoryDumpGoesToTheFileAndTheMemo)
{
    auto form = makeWindow();
    form->setDumpDirectory(dir_.path());
    form->setLinkRunner([&](LinkAction action, int length) {
        EXPECT_EQ(action, LinkAction::ReadInternalMemory);
        EXPECT_EQ(length, 1024);
        form->document().image().setBytes(1008, QByteArray("END"));
        return true;
    });
    form->readInternalMemoryClicked();
    const QStringList memo =
        form->findChild<QPlainTextEdit *>(QStringLiteral("Memo2"))->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(memo.size(), 65);
    EXPECT_TRUE(memo.at(64).startsWith(QStringLiteral("0003F0:45 4E 44 00")));
    EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("Dump.txt"))));
}

TEST_F(MainActionsTest, ObjectLookupFillsTheObjectFields)
{
    auto form = makeWindow();
    auto *serial = qobject_cast<QLineEdit *>(form->editorWidget(QStringLiteral("EditSerial")));
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(serial->maxLength(), 19);
    // Eight digits typed and confirmed with Return. fOBJECT takes the last four, "5678", and the
    // lookup log ends with the not-found line.
    QTest::keyClicks(serial, QStringLiteral("12345678"));
    QTest::keyClick(serial, Qt::Key_Return);
    EXPECT_EQ(form->model().text(id(*form, "fOBJECT")), QStringLiteral("5678"));
    const QString log = form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
    EXPECT_TRUE(log.endsWith(QStringLiteral("NIE ZNALEZIONO !!!!")));
}

TEST_F(MainActionsTest, HistoryReadsTheEventMemoryThroughTheMainWindow)
{
    auto form = makeWindow();
    HistoryWindow history(form.get());
    form->setHistoryWindow(&history);
    QList<int> lengths;
    // The runner writes no bytes, but the history window must still call it once, with the buffer
    // size its layout gives, and fill its rows.
    form->setLinkRunner([&](LinkAction action, int length) {
        EXPECT_EQ(action, LinkAction::ReadEventBuffer);
        lengths << length;
        return true;
    });
    history.readClicked();
    ASSERT_EQ(lengths.size(), 1);
    EXPECT_EQ(lengths.at(0), HistoryModel::eventBufferSize(history.model().layout()));
    EXPECT_GT(history.model().rowCount(), 0);
}

TEST_F(MainActionsTest, ServicePageButtonsWriteTheirLogs)
{
    auto form = makeWindow();
    auto *edit1 = qobject_cast<QLineEdit *>(form->editorWidget(QStringLiteral("Edit1")));
    ASSERT_NE(edit1, nullptr);
    EXPECT_EQ(edit1->text(), QStringLiteral("1"));
    // Edit1 starts at "1" and is set to "0" before Button4 runs. The diagnostics memo then shows
    // error cnt 1 and pressure 0.
    edit1->setText(QStringLiteral("0"));
    qobject_cast<QAbstractButton *>(form->editorWidget(QStringLiteral("Button4")))->click();
    const QString diagnostics = form->findChild<QPlainTextEdit *>(QStringLiteral("Memo2"))->toPlainText();
    EXPECT_TRUE(diagnostics.contains(QStringLiteral("error cnt : 1\npressure : 0\n")));

    auto *memo1 = form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    memo1->clear();
    qobject_cast<QAbstractButton *>(form->editorWidget(QStringLiteral("eepAsHexButton")))->click();
    const QStringList lines = memo1->toPlainText().split(QLatin1Char('\n'));
    // The build's schedule lines come first, then "*" and the 320 dump lines.
    const qsizetype star = lines.indexOf(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d \\*$")));
    ASSERT_GE(star, 0);
    // 320 dump lines after the "*" line. The last one is offset 319 × 16 = 5104, after the
    // 9-character "hh:mm:ss " stamp that mid(9) skips.
    EXPECT_EQ(lines.size() - star - 1, 320);
    EXPECT_TRUE(lines.last().mid(9).startsWith(QStringLiteral("5104 00 ")));
}
