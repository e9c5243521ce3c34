/*
 * Supplies the phone table's cell editors, row colours and key filtering. Each editor is a
 * frameless line edit that commits to the model on every user edit, and setEditorData skips text
 * that is already shown, so the round trip does not move the cursor. Rows are painted from the
 * model's RowMarkRole. Typed characters pass through typedPhoneCharacter for their column, paste
 * and cut are blocked in the number column, and every key release in an editor is announced
 * through keyReleased for the live check.
 */
#include "phones/PhoneCellDelegate.h"

#include "phones/PhoneTableModel.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kavdex {
namespace {

// The column is stored on the editor because eventFilter receives only the widget, not its index.
constexpr char kColumnProperty[] = "phoneColumn";

// Keys that type text; moving, deleting and the editor's own keys pass unfiltered.
bool typesText(const QKeyEvent *key)
{
    return !key->text().isEmpty() && key->key() != Qt::Key_Escape && key->key() != Qt::Key_Return
           && key->key() != Qt::Key_Enter && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab
           && key->key() != Qt::Key_Delete;
}

}  // namespace

PhoneCellDelegate::PhoneCellDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QWidget *PhoneCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setProperty(kColumnProperty, index.column());
    // The view filters the editor's events through this delegate; the editor's text goes to
    // the model through the delegate's signal, which the interface's const does not forbid.
    auto *self = const_cast<PhoneCellDelegate *>(this);
    // Committing on each textEdited sends every keystroke to the model, not only the final text
    // when editing ends.
    connect(editor, &QLineEdit::textEdited, self, [self, editor] { Q_EMIT self->commitData(editor); });
    return editor;
}

void PhoneCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Every keystroke comes back from the model; setting the same text would move the cursor.
    if (line && line->text() != text)
        line->setText(text);
}

void PhoneCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto mark = static_cast<PhoneRowMark>(index.data(PhoneTableModel::RowMarkRole).toInt());
    if (mark == PhoneRowMark::Normal)
        return;
    // A Match mark paints yellow, and any other mark that is not Normal paints red. The text is
    // black on both, even when the row is selected.
    option->backgroundBrush = mark == PhoneRowMark::Match ? QColor(Qt::yellow) : QColor(Qt::red);
    option->palette.setColor(QPalette::Text, Qt::black);
    option->palette.setColor(QPalette::HighlightedText, Qt::black);
}

bool PhoneCellDelegate::eventFilter(QObject *watched, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(watched);
    if (editor && event->type() == QEvent::KeyRelease)
        Q_EMIT keyReleased();
    if (editor && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int column = editor->property(kColumnProperty).toInt();
        // Both are swallowed in the number column, so clipboard text never reaches a number
        // without passing the per-character filter.
        if (column == PhoneTableModel::NumberColumn
            && (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut)))
            return true;
        // Keys held with Control skip the filter and take the editor's normal handling.
        if (typesText(key) && !(key->modifiers() & Qt::ControlModifier)) {
            QString typed;
            for (const QChar c : key->text()) {
                if (const std::optional<QChar> taken = typedPhoneCharacter(column, c))
                    typed += *taken;
            }
            // When every character comes through unchanged, the key goes on to the editor as
            // usual. Otherwise the filtered text is inserted and committed by hand and the key is
            // consumed. If nothing survives, the key is simply dropped.
            if (typed != key->text()) {
                if (!typed.isEmpty()) {
                    editor->insert(typed);
                    Q_EMIT commitData(editor);
                }
                return true;
            }
        }
    }
    // Every other event goes to the base delegate, which still handles Tab, Enter and Escape for
    // the editor.
    return QStyledItemDelegate::eventFilter(watched, event);
}

}  // namespace kavdex
