/*
 * Builds a modal, frameless, always-on-top dialog with one radio button per entry of
 * editorFamilies(), in that order, so radio i stands for families[i]. Both checkedFamily and
 * checkFamily rely on that match. START accepts the dialog, and the close button ends it with
 * kCloseProgram.
 */
#include "app/FamilyDialog.h"

#include "app/MainPages.h"
#include "app/ShellTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kavdex {

FamilyDialog::FamilyDialog(const QString &mainCaption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormSelect"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    auto *heading = new QLabel(QStringLiteral("Wybierz model urządzenia"), this);
    heading->setObjectName(QStringLiteral("LabelHeading"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    versionLabel_ = new QLabel(captionUpToFirstBracket(mainCaption), this);
    versionLabel_->setObjectName(QStringLiteral("LabelVersion"));
    layout->addWidget(versionLabel_);
    layout->addSpacing(8);

    for (const EditorFamilyInfo &family : editorFamilies()) {
        auto *radio = new QRadioButton(QString::fromUtf16(family.caption), this);
        radio->setObjectName(QLatin1String(family.radioButton));
        layout->addWidget(radio);
        radios_.push_back(radio);
    }
    // The first family starts checked, so pressing START without a choice returns the first
    // family.
    radios_.front()->setChecked(true);

    layout->addSpacing(12);
    auto *buttons = new QHBoxLayout;
    auto *start = new QPushButton(QStringLiteral("START Kavdex-5"), this);
    start->setObjectName(QStringLiteral("ButtonStart"));
    start->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("Zamknij program"), this);
    close->setObjectName(QStringLiteral("ButtonClose"));
    buttons->addWidget(start);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(start, &QPushButton::clicked, this, &QDialog::accept);
    // done(kCloseProgram) makes exec() return 2, distinct from QDialog::Accepted (1) and Rejected
    // (0).
    connect(close, &QPushButton::clicked, this, [this] { done(kCloseProgram); });
}

int FamilyDialog::checkedFamily() const
{
    const auto families = editorFamilies();
    for (size_t i = 0; i < radios_.size(); ++i) {
        if (radios_[i]->isChecked())
            return families[i].family;
    }
    // Reached only when no radio is checked, for example after checkFamily with a value no family
    // has; the first family is then the answer.
    return families.front().family;
}

void FamilyDialog::checkFamily(int family)
{
    const auto families = editorFamilies();
    // Sets every radio, so a family value missing from the list leaves none checked.
    for (size_t i = 0; i < radios_.size(); ++i)
        radios_[i]->setChecked(families[i].family == family);
}

}  // namespace kavdex
