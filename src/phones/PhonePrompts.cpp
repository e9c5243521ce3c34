/*
 * Builds the PhonePrompts used outside tests: a Qt file dialog for file names, and the shared
 * message boxes for errors and information.
 */
#include "phones/PhonePrompts.h"

#include "base/MessageBoxes.h"

#include <QFileDialog>

namespace kavdex {

PhonePrompts standardPhonePrompts()
{
    PhonePrompts prompts;
    prompts.fileName = [](QWidget *parent, bool save, const QString &filter, const QString &suffix) {
        QFileDialog dialog(parent, QString(), QString(), filter);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // The default suffix is added to a typed name that has none. In open mode the dialog
        // accepts only an existing file.
        dialog.setDefaultSuffix(suffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    prompts.error = showErrorBox;
    prompts.information = showInformationBox;
    return prompts;
}

}  // namespace kavdex
