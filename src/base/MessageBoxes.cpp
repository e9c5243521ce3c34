/*
 * Thin wrappers over the standard Qt message boxes, each with an empty title.
 */
#include "base/MessageBoxes.h"

#include <QMessageBox>

namespace kavdex {

void showErrorBox(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, QString(), text);
}

void showInformationBox(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QString(), text);
}

bool askOkCancel(QWidget *parent, const QString &text)
{
    // Cancel is the default button, so pressing Enter declines.
    return QMessageBox::question(parent, QString(), text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
           == QMessageBox::Ok;
}

}  // namespace kavdex
