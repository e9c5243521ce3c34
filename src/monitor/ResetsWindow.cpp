/*
 * Shows the module's reset history read-only; the list lives only as the memo's newline-joined
 * text, which setLines writes and lines splits back.
 */
#include "monitor/ResetsWindow.h"
#include "base/ScreenFit.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kavdex {

ResetsWindow::ResetsWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TresetsForm"));
    setWindowTitle(QStringLiteral("Historia resetów urządzenia"));
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
    resizeWithinScreen(*this, QSize(520, 300));
}

void ResetsWindow::setLines(const QStringList &lines)
{
    // Identical lists are not rewritten, so repeated equal updates leave the memo's text and view
    // alone.
    if (lines == this->lines())
        return;
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList ResetsWindow::lines() const
{
    const QString text = memo_->toPlainText();
    // An empty memo gives an empty list, not one empty line, so setLines of an empty list later
    // compares equal.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

}  // namespace kavdex
