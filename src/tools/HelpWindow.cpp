/*
 * Shows one help topic as read-only text in a dialog with a Close button: prepare fills the text
 * from helpLines, and text reads it back.
 */
#include "tools/HelpWindow.h"

#include "base/ScreenFit.h"
#include "tools/HelpText.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kavdex {

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormHelp"));
    setWindowTitle(QStringLiteral("Pomoc"));
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so pressing it closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
    layout->addWidget(buttons);
    resizeWithinScreen(*this, QSize(620, 420));
}

void HelpWindow::prepare(int topic)
{
    // Clearing first means a topic without lines leaves the box empty instead of still showing the
    // previous topic.
    memo_->clear();
    const QStringList lines = helpLines(topic);
    if (!lines.isEmpty())
        memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

QString HelpWindow::text() const
{
    return memo_->toPlainText();
}

}  // namespace kavdex
