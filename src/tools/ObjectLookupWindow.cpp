/*
 * Holds the pasted object list in an unwrapped plain-text editor. objectList splits the text at
 * '\n', and setObjectList joins lines with the same character, so the lines go out and come back
 * in the same order, empty lines included.
 */
#include "tools/ObjectLookupWindow.h"
#include "base/ScreenFit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kavdex {

ObjectLookupWindow::ObjectLookupWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormDevuvuduz"));
    setWindowTitle(QStringLiteral("Devuvuduz"));
    list_ = new QPlainTextEdit(this);
    list_->setObjectName(QStringLiteral("ObjectList"));
    // NoWrap keeps each object on one visible row, so a long line does not look like two objects.
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Lista obiektów (jeden obiekt w wierszu):"), this));
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resizeWithinScreen(*this, QSize(560, 420));
}

QStringList ObjectLookupWindow::objectList() const
{
    // Empty text gives a list with one empty string, and a trailing newline adds an empty last
    // entry. lookUpObject skips both because it ignores empty lines.
    return list_->toPlainText().split(QLatin1Char('\n'));
}

void ObjectLookupWindow::setObjectList(const QStringList &lines)
{
    list_->setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace kavdex
