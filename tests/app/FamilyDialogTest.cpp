/*
 * Checks FamilyDialog: its version label, its four family buttons with the first one checked,
 * checkedFamily following the checked button, and the two ways its modal loop ends.
 */
#include "app/FamilyDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kavdex;

TEST(SelectForm, ShowsTheVersionAndTheFourFamiliesWithTheFirstChecked)
{
    // The label keeps the title only up to " - [", so the file part is dropped.
    FamilyDialog form(QStringLiteral("Kavdex-5.2.19 [5.2.19 abc] - [ /x/new.orv ]"));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("LabelVersion"))->text(),
              QStringLiteral("Kavdex-5.2.19 [5.2.19 abc]"));
    EXPECT_EQ(form.findChildren<QRadioButton *>().size(), 4);
    EXPECT_TRUE(form.findChild<QRadioButton *>(QStringLiteral("RadioButton1Varno"))->isChecked());
    EXPECT_EQ(form.findChild<QRadioButton *>(QStringLiteral("RadioButton4QEB"))->text(), QStringLiteral("Telmo"));
    EXPECT_EQ(form.checkedFamily(), 1);
    form.findChild<QRadioButton *>(QStringLiteral("RadioButton3Darso"))->setChecked(true);
    EXPECT_EQ(form.checkedFamily(), 3);
}

TEST(SelectForm, StartAcceptsAndCloseProgramSaysSo)
{
    FamilyDialog form(QString{});
    // exec blocks, so the click is queued with a zero-delay timer and runs inside exec's own event
    // loop.
    QTimer::singleShot(0, &form, [&] { form.findChild<QPushButton *>(QStringLiteral("ButtonStart"))->click(); });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    QTimer::singleShot(0, &form, [&] {
        // After reject the loop is still running, and the Close button then ends it with
        // kCloseProgram rather than Rejected.
        form.reject();  // Escape alone does not close it
        form.findChild<QPushButton *>(QStringLiteral("ButtonClose"))->click();
    });
    EXPECT_EQ(form.exec(), FamilyDialog::kCloseProgram);
}
