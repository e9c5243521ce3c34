/*
 * Drives the phone windows through their widgets. PhoneBaseWindow shows 4000 rows of a base image
 * in a grid, with controls for files, the device, import, export, clearing and search.
 * PhoneImportWindow turns pasted or CSV text into rows, and ControlNumbersWindow edits 56 numbers
 * of an EditorModel. The fixture replaces the file and message prompts with lambdas that record
 * what the windows ask or say, and tests that touch the device supply a link lambda that works on
 * image_. Widgets are found by object name. Modal windows are driven from zero timers queued
 * before the click that opens them.
 */
#include "config/EditorModel.h"
#include "phones/ControlNumbersWindow.h"
#include "phones/PhoneBaseWindow.h"
#include "phones/PhoneImportWindow.h"
#include "phones/PhoneListFile.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// The 4000-number window over an image, with its prompts answered here.
class PhoneBaseWindowTest : public ::testing::Test {
protected:
    // Both windows get the same prompts, so messages from the import window land in the same
    // lists.
    PhoneBaseWindowTest()
    {
        PhonePrompts prompts;
        prompts.fileName = [this](QWidget *, bool, const QString &, const QString &) {
            // Records whether the wait label is up while the file name is being asked for, then
            // answers with chosen_.
            waitShownDuringPrompt_ = label("WaitLabel")->isVisible();
            return chosen_;
        };
        prompts.error = [this](QWidget *, const QString &text) { errors_ << text; };
        prompts.information = [this](QWidget *, const QString &text) { information_ << text; };
        window_.setPrompts(prompts);
        // The window keeps a pointer to image_, and each show() fills the grid from it.
        window_.setPhoneBase(&image_);
        window_.setImportWindow(&import_);
        import_.setPrompts(prompts);
    }

    QLabel *label(const char *name) const { return window_.findChild<QLabel *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return window_.findChild<QLineEdit *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return window_.findChild<QPushButton *>(QLatin1String(name)); }
    QString path(const char *name) const { return dir_.filePath(QLatin1String(name)); }
    const PhoneTable &table() { return window_.model().table(); }
    PhoneRowMark mark(int row) { return window_.model().rowMark(row); }

    // Types into a cell as the user does: the first key opens the editor.
    void typeIntoCell(int row, int column, const QString &keys)
    {
        QTableView *grid = window_.grid();
        // Key clicks go to the focus widget, which follows setFocus only in the active window.
        QApplication::setActiveWindow(&window_);
        grid->setCurrentIndex(window_.model().index(row, column));
        grid->setFocus();
        // After the first key the opened editor has focus and takes the rest. toLatin1 limits the
        // keys to Latin-1 characters.
        for (const QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        // Leaving the cell closes its editor, as moving to the next row does.
        grid->setCurrentIndex(window_.model().index(row == 0 ? 1 : 0, column));
    }
    // Encodes a table that holds just this number into image_, as a base read from the device
    // would hold it.
    void imageWith(int row, const QString &number)
    {
        PhoneTable table;
        table.setNumber(row, number);
        table.writeToImage(image_, nullptr);
    }

    QTemporaryDir dir_;
    // Starts fully erased, with every byte 0xFF.
    QByteArray image_ = QByteArray(64000, static_cast<char>(0xFF));
    PhoneBaseWindow window_;
    PhoneImportWindow import_;
    QString chosen_;
    QStringList errors_;
    QStringList information_;
    bool waitShownDuringPrompt_ = false;
};

}  // namespace

TEST_F(PhoneBaseWindowTest, ShowsTheImageWithItsCaptionsAndOccupancy)
{
    imageWith(2, QStringLiteral("987654321"));
    window_.show();
    EXPECT_EQ(window_.objectName(), QStringLiteral("TFormAdd4kPhones"));
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("Dodatkowe 4000 numerów telefonów / pilotów / tagów sterujących"));
    const QAbstractItemModel *model = window_.grid()->model();
    EXPECT_EQ(model->rowCount(), 4000);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Numer (maks. 16 znaków)"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Opis (zapis tylko w pliku)"));
    EXPECT_EQ(model->headerData(3999, Qt::Vertical).toString(), QStringLiteral("Numer 4000"));
    EXPECT_EQ(model->index(2, 0).data().toString(), QStringLiteral("987654321"));
    // The occupancy label counts the rows that hold numbers, out of 4000.
    EXPECT_EQ(label("OccupiedLabel")->text(), QStringLiteral("1 z 4000"));
    // The captions are compared exactly as the window spells them.
    for (const char *caption : {"Odczytaj z urzadzenia", "Zapisz do urzadzenia", "Odczytaj z pliku", "Zapisz do pliku",
                                "Wyczysc tabelke", "Imortuj", "Eksportuj CSV"}) {
        const QList<QPushButton *> buttons = window_.findChildren<QPushButton *>();
        EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [&](QPushButton *b) {
            return b->text() == QString::fromUtf8(caption);
        })) << caption;
    }
}

TEST_F(PhoneBaseWindowTest, TypingKeepsTheAlphabetAndTheLastSixteenCharacters)
{
    window_.show();
    // Of 17 digits the last 16 are kept.
    typeIntoCell(0, 0, QStringLiteral("12345678901234567"));
    EXPECT_EQ(table().row(0).number, QStringLiteral("2345678901234567"));
    // a, + and space are refused in a number, and t becomes T.
    typeIntoCell(1, 0, QStringLiteral("t7a+ 7654321"));
    EXPECT_EQ(table().row(1).number, QStringLiteral("T77654321"));
    typeIntoCell(2, 1, QStringLiteral("lex brama"));
    // In a description only the alphabet letters l and x are upper-cased, and e and the rest stay
    // as typed.
    EXPECT_EQ(table().row(2).description, QStringLiteral("LeX brama"));
}

TEST_F(PhoneBaseWindowTest, PastingIntoANumberIsRefusedButNotIntoADescription)
{
    window_.show();
    QApplication::clipboard()->setText(QStringLiteral("+48 600"));
    // Row 0 first gets a number and a description, so each paste has something to replace.
    typeIntoCell(0, 0, QStringLiteral("5"));
    typeIntoCell(0, 1, QStringLiteral("a"));
    for (const int column : {0, 1}) {
        window_.grid()->setCurrentIndex(window_.model().index(0, column));
        window_.grid()->edit(window_.model().index(0, column));
        // Each editor is opened with edit() and pasted into before leaving the cell closes it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        window_.grid()->setCurrentIndex(window_.model().index(1, 0));
    }
    // The number keeps its typed 5 because the paste was refused.
    EXPECT_EQ(table().row(0).number, QStringLiteral("5"));
    EXPECT_EQ(table().row(0).description, QStringLiteral("+48 600"));  // the opened editor selects all
}

TEST_F(PhoneBaseWindowTest, AReadShowsTheModulesNumbersAndSaysWhatIsWrong)
{
    QByteArray module = image_;
    module.replace(0, 8, QByteArray::fromHex("FFFFFFFFFFD56789"));
    bool succeed = false;
    // The link checks which transfer was asked for, and only when succeed is set does it load the
    // module's bytes into image_.
    window_.setLink([&](PhoneTransfer transfer) {
        EXPECT_EQ(transfer, PhoneTransfer::Read);
        if (succeed)
            image_ = module;
        return succeed;
    });
    window_.show();
    button("ReadDeviceButton")->click();
    // A failed transfer shows no message and leaves the grid as it was.
    EXPECT_TRUE(errors_.isEmpty());
    EXPECT_TRUE(table().row(0).number.isEmpty());
    succeed = true;
    button("ReadDeviceButton")->click();
    // The faulty number is still shown, and the faulty-image message takes the place of the check.
    EXPECT_EQ(table().row(0).number, QStringLiteral("56789"));
    EXPECT_EQ(errors_, QStringList{QStringLiteral(
                           "Odczytana konfiguracja zawiera blad. Sprobuj jeszcze raz lub wgraj ja na nowo.")});
}

TEST_F(PhoneBaseWindowTest, RowsTurnRedWhileTypingAndTheSearchPaintsItsFindsYellow)
{
    window_.show();
    typeIntoCell(4, 0, QStringLiteral("T87654321"));
    // The mark changes as soon as the edit lands, without an explicit check.
    EXPECT_EQ(mark(4), PhoneRowMark::Error);
    EXPECT_EQ(table().errorCount(), 1);
    typeIntoCell(5, 0, QStringLiteral("600500100"));
    typeIntoCell(9, 1, QStringLiteral("lok50"));
    // A valid number stays unmarked.
    EXPECT_EQ(mark(5), PhoneRowMark::Normal);

    QTest::keyClicks(edit("SearchEdit"), QStringLiteral("50"));
    // Rows 5 and 9 contain "50", and the label shows the count.
    EXPECT_EQ(label("FoundLabel")->text(), QStringLiteral("2"));
    EXPECT_EQ(mark(5), PhoneRowMark::Match);
    EXPECT_EQ(mark(9), PhoneRowMark::Match);
    EXPECT_EQ(mark(4), PhoneRowMark::Normal);  // errors are not red while searching
    // The selection jumps to the first match.
    EXPECT_EQ(window_.grid()->selectionModel()->selectedRows().value(0).row(), 5);

    edit("SearchEdit")->clear();
    QTest::keyClicks(edit("SearchEdit"), QStringLiteral("lok"));
    // The search field upper-cases what is typed, and the search is case-sensitive, so "LOK" finds
    // nothing in "lok50".
    EXPECT_EQ(edit("SearchEdit")->text(), QStringLiteral("LOK"));
    EXPECT_EQ(label("FoundLabel")->text(), QStringLiteral("0"));
    edit("SearchEdit")->clear();
    // With the search empty, the error mark comes back.
    EXPECT_EQ(mark(4), PhoneRowMark::Error);
}

TEST_F(PhoneBaseWindowTest, DescriptionsFromAFileStayAcrossShowingsWhileNumbersFollowTheImage)
{
    PhoneTable file;
    file.setNumber(0, QStringLiteral("111222333"));
    file.setDescription(0, QStringLiteral("Kowalski"));
    file.setNumber(1, QStringLiteral("T87654321"));
    QString error;
    ASSERT_TRUE(savePhoneList(path("lista.PHBINI"), file, &error));
    imageWith(0, QStringLiteral("987654321"));
    window_.show();
    chosen_ = path("lista.PHBINI");
    button("LoadFileButton")->click();
    // The wait label was up during the file prompt and is gone afterwards.
    EXPECT_TRUE(waitShownDuringPrompt_);
    EXPECT_FALSE(label("WaitLabel")->isVisible());
    EXPECT_EQ(information_, QStringList{QStringLiteral("Odczytano")});
    // The loaded list is checked at once, and the wrong check character in row 1 is reported.
    EXPECT_EQ(errors_, QStringList{QStringLiteral("!!! Znaleziono 1 bledow w numerach - operacja przerwana !!!")});
    EXPECT_EQ(table().row(0).number, QStringLiteral("111222333"));

    window_.hide();
    window_.show();
    // Showing again refills the numbers from image_, which holds only row 0, while the file's
    // descriptions stay in the table.
    EXPECT_EQ(table().row(0).number, QStringLiteral("987654321"));
    EXPECT_EQ(table().row(0).description, QStringLiteral("Kowalski"));
    EXPECT_TRUE(table().row(1).number.isEmpty());
}

TEST_F(PhoneBaseWindowTest, AFileWithoutThePhoneSectionLeavesTheTableAsItWas)
{
    QFile other(path("inna.PHBINI"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[SETTINGS]\r\nport=COM1\r\n");
    other.close();
    window_.show();
    typeIntoCell(0, 1, QStringLiteral("opis"));
    chosen_ = path("inna.PHBINI");
    button("LoadFileButton")->click();
    ASSERT_EQ(errors_.size(), 1);
    // The message starts with a fixed prefix and then names the missing section.
    EXPECT_TRUE(errors_[0].startsWith(QStringLiteral("Błąd odczytania konfiguracji\n")));
    EXPECT_TRUE(errors_[0].contains(QStringLiteral("ADDITIONAL_PHONE")));
    // The typed description survives the failed load.
    EXPECT_EQ(table().row(0).description, QStringLiteral("opis"));
}

TEST_F(PhoneBaseWindowTest, SavingWritesTheListAndSaysSo)
{
    window_.show();
    typeIntoCell(3, 0, QStringLiteral("600100200"));
    chosen_ = path("zapis.PHBINI");
    button("SaveFileButton")->click();
    // The saved file is read back with loadPhoneList to confirm that the number landed in row 3.
    EXPECT_EQ(information_, QStringList{QStringLiteral("Zapisano")});
    PhoneTable read;
    QString error;
    ASSERT_TRUE(loadPhoneList(chosen_, read, &error));
    EXPECT_EQ(read.row(3).number, QStringLiteral("600100200"));

    // A file in a missing directory makes the save fail with an error.
    chosen_ = path("brak/zapis.PHBINI");
    button("SaveFileButton")->click();
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_[0].startsWith(QStringLiteral("Błąd zapisu konfiguracji")));
}

TEST_F(PhoneBaseWindowTest, AWriteWithOneInvalidRowSendsNothing)
{
    int transfers = 0;
    // Counts each call to the link, which the refused write must never make.
    window_.setLink([&](PhoneTransfer) { return ++transfers > 0; });
    window_.show();
    typeIntoCell(0, 0, QStringLiteral("987654321"));
    typeIntoCell(1, 0, QStringLiteral("T87654321"));
    const QByteArray before = image_;
    button("WriteDeviceButton")->click();
    EXPECT_EQ(transfers, 0);
    EXPECT_EQ(errors_, QStringList{QStringLiteral("!!! Znaleziono 1 bledow w numerach - operacja przerwana !!!")});
    // image_ is untouched even though row 0 on its own was valid.
    EXPECT_EQ(image_, before);
}

TEST_F(PhoneBaseWindowTest, ClearEmptiesRowsTextsAndSearch)
{
    imageWith(0, QStringLiteral("987654321"));
    window_.show();
    typeIntoCell(0, 1, QStringLiteral("opis"));
    QTest::keyClicks(edit("WelcomeEdit"), QStringLiteral("Witaj"));
    QTest::keyClicks(edit("SearchEdit"), QStringLiteral("98"));
    // Clear also empties the welcome and search fields, not just the table.
    button("ClearButton")->click();
    EXPECT_EQ(table().occupiedCount(), 0);
    EXPECT_TRUE(table().row(0).description.isEmpty());
    EXPECT_TRUE(edit("WelcomeEdit")->text().isEmpty());
    EXPECT_TRUE(edit("SearchEdit")->text().isEmpty());
    EXPECT_EQ(label("OccupiedLabel")->text(), QStringLiteral("0 z 4000"));
}

TEST_F(PhoneBaseWindowTest, ImportAnalysesPastedTextAndFillsTheTable)
{
    window_.show();
    // This description must be gone after the copy, because copying clears the table.
    typeIntoCell(7, 1, QStringLiteral("stary"));
    QStringList pasted{QStringLiteral("+48 987-654-321"), QStringLiteral("0048987654321"),
                       QStringLiteral("tel. 987 654 321, fax 22 765 43 21"), QStringLiteral("12345678")};
    QApplication::clipboard()->setText(pasted.join(u'\n'));
    bool checked = false;
    // The click below returns only after the import window closes, so these steps are queued on a
    // zero timer that fires while the window is open.
    QTimer::singleShot(0, &import_, [&] {
        EXPECT_EQ(import_.objectName(), QStringLiteral("TFormImport"));
        EXPECT_TRUE(import_.list()->toPlainText().isEmpty());
        import_.findChild<QPushButton *>(QStringLiteral("PasteButton"))->click();
        // Pasting fills the list from the clipboard with four lines.
        EXPECT_EQ(import_.findChild<QLabel *>(QStringLiteral("LineCountLabel"))->text(), QStringLiteral("4"));
        import_.findChild<QPushButton *>(QStringLiteral("AnalyseButton"))->click();
        // Analysis turns the four lines into three numbers and drops the 8-digit one, and 0048
        // loses only its two zeros.
        EXPECT_EQ(import_.list()->toPlainText(), QStringLiteral("987654321\n48987654321\n987654321"));
        EXPECT_EQ(import_.findChild<QPushButton *>(QStringLiteral("AnalyseButton"))->text(),
                  QStringLiteral("Analizuj"));
        import_.findChild<QPushButton *>(QStringLiteral("Remove48Button"))->click();
        // Removing 48 turns 48987654321 into 987654321.
        EXPECT_EQ(import_.list()->toPlainText(), QStringLiteral("987654321\n987654321\n987654321"));
        checked = true;
        // Copy fills the table and closes the window, which ends the click that opened it.
        import_.findChild<QPushButton *>(QStringLiteral("CopyButton"))->click();
    });
    button("ImportButton")->click();
    ASSERT_TRUE(checked);
    EXPECT_FALSE(import_.isVisible());
    EXPECT_EQ(table().occupiedCount(), 3);
    EXPECT_EQ(table().row(2).number, QStringLiteral("987654321"));
    EXPECT_TRUE(table().row(7).description.isEmpty());
    EXPECT_EQ(label("OccupiedLabel")->text(), QStringLiteral("3 z 4000"));
}

TEST_F(PhoneBaseWindowTest, ImportTakesASpreadsheetAndExportWritesOne)
{
    QFile csv(path("klienci.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // Semicolons separate this file, and the quoted description holds one itself.
    csv.write(QStringLiteral("Numer;Opis\n\"+48 600 100 200\";\"Nowak; Żaneta\"\nT77654321;pilot\n").toUtf8());
    csv.close();
    window_.show();
    chosen_ = path("klienci.csv");
    QTimer::singleShot(0, &import_, [&] {
        // CsvButton gets the file name from the fileName prompt, which answers with chosen_.
        import_.findChild<QPushButton *>(QStringLiteral("CsvButton"))->click();
        import_.findChild<QPushButton *>(QStringLiteral("CopyButton"))->click();
    });
    button("ImportButton")->click();
    // The +48 and the spaces are removed from the spreadsheet number.
    EXPECT_EQ(table().row(0).number, QStringLiteral("600100200"));
    EXPECT_EQ(table().row(0).description, QStringLiteral("Nowak; Żaneta"));
    EXPECT_EQ(table().row(1).number, QStringLiteral("T77654321"));

    chosen_ = path("eksport.csv");
    button("ExportCsvButton")->click();
    QFile exported(chosen_);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    // The export is UTF-8 with a byte order mark and CRLF line ends, and the field holding the
    // separator is quoted.
    EXPECT_EQ(exported.readAll(), QByteArray("\xEF\xBB\xBFNumer;Opis\r\n600100200;\"Nowak; \xC5\xBB"
                                             "aneta\"\r\nT77654321;pilot\r\n"));
}

TEST(ControlNumbersWindow, LaysOutFiftySixHintedFieldsAndCopiesBothWays)
{
    ControlNumbersWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("TFormAddPhones"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("DODATKOWE NUMERY UPRAWNIONE (DO STEROWANIA WYJŚCIAMI)"));
    // The window has no close button.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    auto *grid = window.findChild<QGridLayout *>();
    ASSERT_NE(grid, nullptr);
    for (const int i : {1, 14, 15, 56}) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(window.field(i)), &row, &column, &rowSpan, &columnSpan);
        // Each column pair holds 14 fields: field 15 goes to row 0, grid column 3, and field 56 to
        // row 13, column 7.
        EXPECT_EQ(row, (i - 1) % 14) << i;
        EXPECT_EQ(column, (i - 1) / 14 * 2 + 1) << i;
        EXPECT_EQ(window.field(i)->maxLength(), 10);
        EXPECT_EQ(window.field(i)->toolTip(), QStringLiteral("Numer telefonu: %1, Długość pola: 9").arg(i));
    }

    EditorModel model;
    model.setText(model.id(QStringLiteral("AddPhone"), 3), QStringLiteral("600100200"));
    // editControlNumbers returns only after the window closes, so these checks wait on a zero
    // timer.
    QTimer::singleShot(0, &window, [&] {
        // The field was filled from the model's AddPhone 3 entry before the window showed.
        EXPECT_EQ(window.field(3)->text(), QStringLiteral("600100200"));
        window.findChild<QPushButton *>(QStringLiteral("ClearAllButton"))->click();
        window.field(56)->setText(QStringLiteral("500400300"));
        window.reject();  // however it closes, the fields go back
    });
    window.editControlNumbers(model);
    // Rejecting still copies the fields back, so field 3 is now cleared and field 56 holds its new
    // number.
    EXPECT_TRUE(model.text(model.id(QStringLiteral("AddPhone"), 3)).isEmpty());
    EXPECT_EQ(model.text(model.id(QStringLiteral("AddPhone"), 56)), QStringLiteral("500400300"));
}
