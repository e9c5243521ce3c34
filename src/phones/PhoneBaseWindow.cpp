/*
 * Hosts the 4000-row phone table over a PhoneTableModel, wired to parts the owner supplies: the
 * image, the link to the module, the import window and the prompts. Read and write do nothing
 * until setPhoneBase and setLink have been called, and import does nothing without
 * setImportWindow. Cell, search and text edits flow into the model. The model answers with
 * summaryChanged, which makes refreshSummary copy its state back into the labels and edits, and
 * with searchApplied, which selects the matching row. A key release in the grid or in a cell
 * editor reruns the number check, so row marks follow typing.
 */
#include "phones/PhoneBaseWindow.h"

#include "base/AtomicSave.h"
#include "base/ScreenFit.h"
#include "phones/PhoneCellDelegate.h"
#include "phones/PhoneCsv.h"
#include "phones/PhoneImportWindow.h"
#include "phones/PhoneListFile.h"
#include "phones/PhoneTexts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QValidator>
#include <QVBoxLayout>

namespace kavdex {
namespace {

// Typed letters become upper case, so that a search for a code's letter finds it.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // The validator always accepts and only changes case, so textChanged reports the upper-case
    // text.
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

QString withReason(const char *message, const QString &reason)
{
    // With an empty reason only the message is shown; otherwise the reason follows on a new line.
    return reason.isEmpty() ? utf8(message) : utf8(message) + QLatin1Char('\n') + reason;
}

}  // namespace

PhoneBaseWindow::PhoneBaseWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormAdd4kPhones"));
    setWindowTitle(QStringLiteral("Dodatkowe 4000 numerów telefonów / pilotów / tagów sterujących"));
    resizeWithinScreen(*this, QSize(720, 640));

    // The array order is the left-to-right order of the buttons. Each entry pairs an object name
    // and a caption with the member function that clicked() calls.
    struct ButtonEntry {
        const char *name;
        const char16_t *caption;
        void (PhoneBaseWindow::*handler)();
    };
    const ButtonEntry buttons[] = {
        {"ReadDeviceButton", u"Odczytaj z urzadzenia", &PhoneBaseWindow::readFromDeviceClicked},
        {"WriteDeviceButton", u"Zapisz do urzadzenia", &PhoneBaseWindow::writeToDeviceClicked},
        {"LoadFileButton", u"Odczytaj z pliku", &PhoneBaseWindow::loadFileClicked},
        {"SaveFileButton", u"Zapisz do pliku", &PhoneBaseWindow::saveFileClicked},
        {"ClearButton", u"Wyczysc tabelke", &PhoneBaseWindow::clearTableClicked},
        {"ImportButton", u"Imortuj", &PhoneBaseWindow::importClicked},
        {"ExportCsvButton", u"Eksportuj CSV", &PhoneBaseWindow::exportCsvClicked},
    };
    auto *buttonRow = new QHBoxLayout;
    for (const ButtonEntry &entry : buttons) {
        auto *button = new QPushButton(QString::fromUtf16(entry.caption));
        button->setObjectName(QLatin1String(entry.name));
        // Keeping these off auto-default means Enter in a cell or the search field presses no
        // device or file button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, entry.handler);
        buttonRow->addWidget(button);
    }

    auto *summary = new QHBoxLayout;
    summary->addWidget(new QLabel(QStringLiteral("Zajete pozycje: ")));
    occupied_ = new QLabel;
    occupied_->setObjectName(QStringLiteral("OccupiedLabel"));
    summary->addWidget(occupied_);
    summary->addSpacing(24);
    summary->addWidget(new QLabel(QStringLiteral("Szukaj:")));
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("SearchEdit"));
    search_->setValidator(new UpperCaseValidator(search_));
    summary->addWidget(search_);
    summary->addWidget(new QLabel(QStringLiteral("Znaleziono:")));
    // The label shows "0" until the first refresh replaces it.
    found_ = new QLabel(QStringLiteral("0"));
    found_->setObjectName(QStringLiteral("FoundLabel"));
    summary->addWidget(found_);
    summary->addStretch();
    wait_ = new QLabel(QStringLiteral("PROSZĘ CZEKAC..."));
    wait_->setObjectName(QStringLiteral("WaitLabel"));
    wait_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    wait_->hide();
    summary->addWidget(wait_);

    grid_ = new QTableView;
    grid_->setObjectName(QStringLiteral("PhoneGrid"));
    grid_->setModel(&model_);
    // The delegate is parented to the grid and is destroyed with it.
    auto *delegate = new PhoneCellDelegate(grid_);
    grid_->setItemDelegate(delegate);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                           | QAbstractItemView::EditKeyPressed);
    // Fixed row heights let the view place 4000 rows without measuring them.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is one line of the font tall plus 6 pixels.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setColumnWidth(PhoneTableModel::NumberColumn, 200);
    // The filter sees key releases on the grid itself, such as navigation, while keys typed in a
    // cell editor arrive through the delegate's keyReleased.
    grid_->installEventFilter(this);

    auto *texts = new QGridLayout;
    welcome_ = new QLineEdit;
    welcome_->setObjectName(QStringLiteral("WelcomeEdit"));
    goodbye_ = new QLineEdit;
    goodbye_->setObjectName(QStringLiteral("GoodbyeEdit"));
    for (QLineEdit *edit : {welcome_, goodbye_})
        edit->setMaxLength(kPhoneTextMaxLength);
    texts->addWidget(new QLabel(QStringLiteral("Tekst powitalny:")), 0, 0);
    texts->addWidget(welcome_, 0, 1);
    texts->addWidget(new QLabel(QStringLiteral("Tekst pożegnalny:")), 1, 0);
    texts->addWidget(goodbye_, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow);
    layout->addLayout(summary);
    layout->addWidget(grid_, 1);
    layout->addLayout(texts);

    // Search listens to every change, but the two texts listen only to user edits, so
    // refreshSummary writing them back does not feed them into the model again.
    connect(search_, &QLineEdit::textChanged, &model_, &PhoneTableModel::setSearchText);
    connect(welcome_, &QLineEdit::textEdited, &model_, &PhoneTableModel::setWelcomeText);
    connect(goodbye_, &QLineEdit::textEdited, &model_, &PhoneTableModel::setGoodbyeText);
    connect(&model_, &PhoneTableModel::summaryChanged, this, &PhoneBaseWindow::refreshSummary);
    connect(&model_, &PhoneTableModel::searchApplied, this, &PhoneBaseWindow::selectRow);
    connect(delegate, &PhoneCellDelegate::keyReleased, this, [this] { model_.checkNumbers(); });
    // The labels are filled once here, before any model signal has arrived.
    refreshSummary();
}

void PhoneBaseWindow::showEvent(QShowEvent *event)
{
    // The numbers always show what the image holds; descriptions stay from earlier showings.
    if (image_)
        model_.fillFromImage(*image_);
    QDialog::showEvent(event);
}

bool PhoneBaseWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid_ && event->type() == QEvent::KeyRelease)
        model_.checkNumbers();
    // The event always goes on; the filter only observes it.
    return QDialog::eventFilter(watched, event);
}

void PhoneBaseWindow::refreshSummary()
{
    const PhoneTable &table = model_.table();
    occupied_->setText(QStringLiteral("%1 z %2").arg(table.occupiedCount()).arg(PhoneTable::rowCount()));
    found_->setText(QString::number(table.matchCount()));
    // Each field is set only when it differs, so an edit in progress keeps its cursor and the
    // search is not re-sent with the same text.
    if (search_->text() != table.searchText())
        search_->setText(table.searchText());
    if (welcome_->text() != table.welcomeText())
        welcome_->setText(table.welcomeText());
    if (goodbye_->text() != table.goodbyeText())
        goodbye_->setText(table.goodbyeText());
}

void PhoneBaseWindow::selectRow(int row)
{
    // A negative row means no match, and the current selection stays.
    if (row < 0)
        return;
    grid_->selectRow(row);
    grid_->scrollTo(model_.index(row, 0));
}

void PhoneBaseWindow::setWaiting(bool waiting)
{
    wait_->setVisible(waiting);
}

void PhoneBaseWindow::reportCheck()
{
    if (!model_.checkNumbers())
        prompts_.error(this, phoneErrorReport(model_.table().errorCount()));
}

void PhoneBaseWindow::readFromDeviceClicked()
{
    if (!link_ || !image_)
        return;
    // When the link fails, the table stays as it was.
    if (!link_(PhoneTransfer::Read))
        return;
    // The image is taken after the link has refilled it, so the table shows what the module sent.
    const QString message = model_.takeRead(*image_);
    if (!message.isEmpty())
        prompts_.error(this, message);
}

void PhoneBaseWindow::writeToDeviceClicked()
{
    if (!link_ || !image_)
        return;
    // An open cell editor has handed every keystroke to the model already.
    const PhoneWritePreparation write = model_.prepareWrite(*image_);
    // A refused write never reaches the link, and the image is left as it was.
    if (!write.ready) {
        prompts_.error(this, write.message);
        return;
    }
    link_(PhoneTransfer::Write);
}

void PhoneBaseWindow::saveFileClicked()
{
    // The wait label covers both the choice of file and the save, and it is hidden again whether
    // or not a path was chosen.
    setWaiting(true);
    const QString path = prompts_.fileName(this, true, utf8(kPhoneListFilter), QLatin1String(kPhoneListSuffix));
    if (!path.isEmpty()) {
        QString error;
        if (savePhoneList(path, model_.table(), &error))
            prompts_.information(this, utf8(kPhoneFileSaved));
        else
            prompts_.error(this, withReason(kPhoneFileSaveFailed, error));
    }
    setWaiting(false);
    model_.update([](PhoneTable &) {});
}

void PhoneBaseWindow::loadFileClicked()
{
    setWaiting(true);
    const QString path = prompts_.fileName(this, false, utf8(kPhoneListFilter), QLatin1String(kPhoneListSuffix));
    bool loaded = false;
    if (!path.isEmpty()) {
        QString error;
        // Read into a copy: a file that fails leaves the table as it was.
        PhoneTable table = model_.table();
        loaded = loadPhoneList(path, table, &error);
        if (loaded) {
            model_.update([&table](PhoneTable &shown) { shown = std::move(table); });
            prompts_.information(this, utf8(kPhoneFileRead));
        } else {
            prompts_.error(this, withReason(kPhoneFileReadFailed, error));
        }
    }
    setWaiting(false);
    // The check runs only after a successful load, once the wait label is gone.
    if (loaded)
        reportCheck();
}

void PhoneBaseWindow::clearTableClicked()
{
    // Clearing also goes through update rather than editing the table directly.
    model_.update([](PhoneTable &table) { table.clear(); });
}

void PhoneBaseWindow::importClicked()
{
    if (!importWindow_)
        return;
    // The target is set before every showing, so the import always writes into this window's
    // model.
    importWindow_->setTarget(&model_);
    importWindow_->exec();
}

void PhoneBaseWindow::exportCsvClicked()
{
    const QString path = prompts_.fileName(this, true, utf8(kPhoneCsvFilter), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // The CSV bytes come from the table as it stands, and they are written to disk in one atomic
    // step.
    const SaveResult saved = saveFileAtomically(path, phoneCsvBytes(model_.table()));
    if (saved.ok())
        prompts_.information(this, utf8(kPhoneCsvSaved));
    else
        prompts_.error(this, withReason(kPhoneCsvSaveFailed, saved.error));
}

}  // namespace kavdex
