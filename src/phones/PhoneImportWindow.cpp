/*
 * Runs the import dialog: a plain-text list that the user pastes, edits or loads from CSV, buttons
 * that run the PhoneImport steps on it, and a button that copies the result into the target table
 * model. Two flags keep the text widget and the PhoneImport in step. listEdited_ records that the
 * user changed the widget, and showingList_ keeps the dialog's own rewrites out of that record.
 * Each step first pulls an edited list into the import, then writes the import's text back to the
 * widget.
 */
#include "phones/PhoneImportWindow.h"

#include "base/ScreenFit.h"
#include "phones/ImportAnalysis.h"
#include "phones/PhoneCsv.h"
#include "phones/PhoneTableModel.h"
#include "phones/PhoneTexts.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavdex {

PhoneImportWindow::PhoneImportWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormImport"));
    setWindowTitle(QStringLiteral("Wklej do okienka liste z numerami telefonów"));
    resizeWithinScreen(*this, QSize(520, 600));

    struct ButtonEntry {
        const char *name;
        const char16_t *caption;
        void (PhoneImportWindow::*handler)();
    };
    // Each button's handler also serves as its identity: the loop below finds the analyse button
    // by comparing member pointers.
    const ButtonEntry buttons[] = {
        {"PasteButton", u"Wklej ze schowka", &PhoneImportWindow::pasteClicked},
        {"ClearButton", u"Wyczysc", &PhoneImportWindow::clearClicked},
        {"Remove48Button", u"Usuń \"48\" z początku", &PhoneImportWindow::removeLeading48Clicked},
        {"AnalyseButton", u"ANALIZUJ", &PhoneImportWindow::analyseClicked},
        {"CsvButton", u"Wczytaj plik CSV", &PhoneImportWindow::openCsvClicked},
    };
    auto *buttonColumn = new QVBoxLayout;
    for (const ButtonEntry &entry : buttons) {
        auto *button = new QPushButton(QString::fromUtf16(entry.caption));
        button->setObjectName(QLatin1String(entry.name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, entry.handler);
        buttonColumn->addWidget(button);
        if (entry.handler == &PhoneImportWindow::analyseClicked)
            analyseButton_ = button;
    }
    buttonColumn->addWidget(new QLabel(QStringLiteral("Liczba linii:")));
    lineCount_ = new QLabel(QStringLiteral("0"));
    lineCount_->setObjectName(QStringLiteral("LineCountLabel"));
    buttonColumn->addWidget(lineCount_);
    buttonColumn->addStretch();

    list_ = new QPlainTextEdit;
    list_->setObjectName(QStringLiteral("ImportList"));
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *body = new QHBoxLayout;
    body->addWidget(list_, 1);
    body->addLayout(buttonColumn);

    bar_ = new QProgressBar;
    bar_->setObjectName(QStringLiteral("ImportProgress"));
    // A range of 0 to 1 at value 0 shows an empty bar until the first step fills it.
    bar_->setRange(0, 1);
    bar_->setValue(0);
    auto *copyButton = new QPushButton(QStringLiteral("Przepisz do tabeli z numerami telefonów"));
    copyButton->setObjectName(QStringLiteral("CopyButton"));
    copyButton->setAutoDefault(false);
    connect(copyButton, &QPushButton::clicked, this, &PhoneImportWindow::copyToTableClicked);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(bar_);
    layout->addWidget(copyButton);

    connect(list_, &QPlainTextEdit::textChanged, this, &PhoneImportWindow::listChanged);
}

void PhoneImportWindow::showEvent(QShowEvent *event)
{
    // Each opening starts from an empty list. Whenever the old list held text, setText also drops
    // the descriptions left over from an earlier spreadsheet.
    import_.setText(QString());
    showList();
    QDialog::showEvent(event);
}

void PhoneImportWindow::listChanged()
{
    lineCount_->setText(QString::number(importLineCount(list_->toPlainText())));
    // Pasting, clearing and typing all count as edits here; only the setPlainText inside showList
    // is excluded.
    if (!showingList_)
        listEdited_ = true;
}

void PhoneImportWindow::takeList()
{
    // Only an edited list replaces the import's text, so a spreadsheet's descriptions survive the
    // steps as long as the user has not touched the list.
    if (listEdited_)
        import_.setText(list_->toPlainText());
    listEdited_ = false;
}

void PhoneImportWindow::showList()
{
    showingList_ = true;
    list_->setPlainText(import_.text());
    showingList_ = false;
    listEdited_ = false;
}

void PhoneImportWindow::runStep(const std::function<void()> &step)
{
    takeList();
    list_->setEnabled(false);
    step();
    showList();
    // The maximum is kept at 1 or more because QProgressBar shows a busy indicator when both
    // bounds are 0, which an empty list would give.
    bar_->setRange(0, std::max(1, import_.lineCount()));
    bar_->setValue(bar_->maximum());
    list_->setEnabled(true);
}

void PhoneImportWindow::pasteClicked()
{
    list_->setPlainText(QGuiApplication::clipboard()->text());
}

void PhoneImportWindow::clearClicked()
{
    list_->clear();
}

void PhoneImportWindow::removeLeading48Clicked()
{
    runStep([this] { import_.removeLeading48(); });
}

void PhoneImportWindow::analyseClicked()
{
    runStep([this] { import_.analyse(); });
    analyseButton_->setText(QStringLiteral("Analizuj"));
}

void PhoneImportWindow::copyToTableClicked()
{
    if (!target_)
        return;
    takeList();
    target_->update([this](PhoneTable &table) { import_.copyInto(table); });
    // The table model runs copyInto on its table, which analyses the list first. showList then
    // shows the analysed list before the dialog closes.
    showList();
    accept();
}

void PhoneImportWindow::openCsvClicked()
{
    const QString path = prompts_.fileName(this, false, QString::fromUtf8(kPhoneCsvFilter), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        prompts_.error(this, QString::fromUtf8(kPhoneCsvReadFailed) + QLatin1Char('\n') + file.errorString());
        return;
    }
    import_.setCsvRecords(readPhoneCsv(file.readAll()));
    // showList also clears listEdited_, so the records' descriptions stay attached until the user
    // edits the text.
    showList();
}

}  // namespace kavdex
