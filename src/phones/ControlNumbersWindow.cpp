/*
 * Edits the configuration's additional control numbers in a modal dialog of kAddPhoneCount line
 * edits laid out in columns of 14. Each number gets a label and an edit in two adjacent grid
 * columns. The edits are also kept in fields_, where number n sits at index n - 1, which is why
 * field() takes 1-based numbers. editControlNumbers copies the model into the fields, runs the
 * dialog, then copies the fields back. The clear button only empties the fields; nothing reaches
 * the model until the dialog closes.
 */
#include "phones/ControlNumbersWindow.h"

#include "config/EditorModel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavdex {
namespace {

constexpr int kRowsPerColumn = 14;
constexpr int kFieldLength = 10;
// The hint has always named 9, one less than the field takes.
constexpr int kHintedLength = 9;
const QString kControlNumberBase = QStringLiteral("AddPhone");

}  // namespace

ControlNumbersWindow::ControlNumbersWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TFormAddPhones"));
    setWindowTitle(QStringLiteral("DODATKOWE NUMERY UPRAWNIONE (DO STEROWANIA WYJŚCIAMI)"));

    auto *grid = new QGridLayout;
    for (int i = 1; i <= kAddPhoneCount; ++i) {
        const int column = (i - 1) / kRowsPerColumn;
        const int line = (i - 1) % kRowsPerColumn;
        auto *edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("AddPhone_%1").arg(i));
        // The edit accepts up to kFieldLength characters, one more than the tooltip names.
        edit->setMaxLength(kFieldLength);
        edit->setToolTip(QStringLiteral("Numer telefonu: %1, Długość pola: %2").arg(i).arg(kHintedLength));
        grid->addWidget(new QLabel(QString::number(i)), line, column * 2);
        grid->addWidget(edit, line, column * 2 + 1);
        fields_[static_cast<size_t>(i - 1)] = edit;
    }

    auto *clearButton = new QPushButton(QStringLiteral("Wyczysc wszystkie"));
    clearButton->setObjectName(QStringLiteral("ClearAllButton"));
    // With auto-default off, pressing Enter in a field cannot trigger the clear button and wipe
    // every number.
    clearButton->setAutoDefault(false);
    auto *closeButton = new QPushButton(QStringLiteral("Zapamiętaj i zamknij"));
    closeButton->setObjectName(QStringLiteral("StoreCloseButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(clearButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(clearButton, &QPushButton::clicked, this, &ControlNumbersWindow::clearAllClicked);
    // Only accepting is wired here. Closing by Escape or the title bar still leads to storeInto in
    // editControlNumbers.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ControlNumbersWindow::clearAllClicked()
{
    for (QLineEdit *edit : fields_)
        edit->clear();
}

void ControlNumbersWindow::loadFrom(const EditorModel &model)
{
    for (int i = 1; i <= kAddPhoneCount; ++i)
        field(i)->setText(model.text(model.id(kControlNumberBase, i)));
}

void ControlNumbersWindow::storeInto(EditorModel &model) const
{
    for (int i = 1; i <= kAddPhoneCount; ++i)
        model.setText(model.id(kControlNumberBase, i), field(i)->text());
}

void ControlNumbersWindow::editControlNumbers(EditorModel &model)
{
    loadFrom(model);
    exec();
    // The result of exec() is ignored, so the fields are stored on every close, not only on
    // accept.
    storeInto(model);
}

}  // namespace kavdex
