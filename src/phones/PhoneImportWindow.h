#pragma once

#include "phones/PhoneImport.h"
#include "phones/PhonePrompts.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace kavdex {

class PhoneTableModel;

// "Wklej do okienka liste z numerami telefonów": pasted text or a spreadsheet's rows become a
// clean list of numbers that is copied into the phone-base table.
class PhoneImportWindow final : public QDialog {
    Q_OBJECT

public:
    explicit PhoneImportWindow(QWidget *parent = nullptr);

    // The table that "Przepisz do tabeli z numerami telefonów" fills.
    void setTarget(PhoneTableModel *target) { target_ = target; }
    void setPrompts(PhonePrompts prompts) { prompts_ = std::move(prompts); }
    [[nodiscard]] QPlainTextEdit *list() const { return list_; }

    void pasteClicked();
    void clearClicked();
    void removeLeading48Clicked();
    void analyseClicked();
    void copyToTableClicked();
    void openCsvClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The list as the user left it, into the import before a step.
    void takeList();
    // The import's lines into the list after a step.
    void showList();
    void listChanged();
    // Runs a step with the list disabled and the bar at its end afterwards.
    void runStep(const std::function<void()> &step);

    PhoneImport import_;
    PhonePrompts prompts_ = standardPhonePrompts();
    PhoneTableModel *target_ = nullptr;
    QPlainTextEdit *list_ = nullptr;
    QLabel *lineCount_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QPushButton *analyseButton_ = nullptr;
    bool listEdited_ = false;
    bool showingList_ = false;
};

}  // namespace kavdex
