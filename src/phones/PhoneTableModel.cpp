/*
 * Presents a PhoneTable as a flat two-column Qt table model and owns that table in `table_`. Cell
 * edits arrive through setData. Every other change runs through update, which applies a caller's
 * lambda, refreshes all cells, re-applies the current search and emits summaryChanged and
 * searchApplied. rowsRepainted refreshes only the row marks and the summary, for operations that
 * change flags but not texts. typedPhoneCharacter filters keystrokes before they reach a cell.
 */
#include "phones/PhoneTableModel.h"

#include "phones/TxlDigits.h"

namespace kavdex {
namespace {

constexpr QChar kBackspace = u'\x08';
constexpr QChar kCopy = u'\x03';

}  // namespace

PhoneTableModel::PhoneTableModel(QObject *parent) : QAbstractTableModel(parent) {}

int PhoneTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a child level, which a flat table does not have; the top level always
    // has PhoneTable's fixed row count.
    return parent.isValid() ? 0 : PhoneTable::rowCount();
}

int PhoneTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

PhoneRowMark PhoneTableModel::rowMark(int row) const
{
    // While search text is present, rows show only matches and the check's errors stay hidden;
    // with an empty search, the error flag decides.
    const PhoneRow &r = table_.row(row);
    if (!table_.searchText().isEmpty())
        return r.match ? PhoneRowMark::Match : PhoneRowMark::Normal;
    return r.error ? PhoneRowMark::Error : PhoneRowMark::Normal;
}

QVariant PhoneTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= PhoneTable::rowCount())
        return {};
    const PhoneRow &row = table_.row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return index.column() == NumberColumn ? row.number : row.description;
    case RowMarkRole:
        return static_cast<int>(rowMark(index.row()));
    default:
        return {};
    }
}

QVariant PhoneTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QStringLiteral("Numer %1").arg(section + 1);
    return section == NumberColumn ? QStringLiteral("Numer (maks. 16 znaków)")
                                   : QStringLiteral("Opis (zapis tylko w pliku)");
}

Qt::ItemFlags PhoneTableModel::flags(const QModelIndex &index) const
{
    // Both columns are editable in every row.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool PhoneTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    QString text = value.toString();
    // The end of the text is kept, so a 20-character paste keeps its last kPhoneCellMaxLength
    // characters.
    if (text.size() > kPhoneCellMaxLength)
        text = text.right(kPhoneCellMaxLength);
    if (index.column() == NumberColumn)
        table_.setNumber(index.row(), text);
    else
        table_.setDescription(index.row(), text);
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    // The marks follow the edit, but the selection stays in the cell being typed into.
    table_.setSearchText(table_.searchText());
    // Unlike update, no searchApplied is emitted here, so the view is not moved to a first match.
    rowsRepainted();
    return true;
}

void PhoneTableModel::update(const std::function<void(PhoneTable &)> &change)
{
    change(table_);
    // The whole range is refreshed because the lambda may have touched any row.
    Q_EMIT dataChanged(index(0, 0), index(PhoneTable::rowCount() - 1, 1));
    // Re-applying the search after the change lets the match flags follow the new content.
    table_.setSearchText(table_.searchText());
    Q_EMIT summaryChanged();
    // The window can jump to the first matching row; -1 means none.
    Q_EMIT searchApplied(table_.firstMatch());
}

void PhoneTableModel::fillFromImage(QByteArrayView image)
{
    update([image](PhoneTable &table) { table.fillFromImage(image); });
}

QString PhoneTableModel::takeRead(QByteArrayView image)
{
    QString message;
    // `message` is captured by reference and returned only after update has sent its
    // notifications.
    update([&](PhoneTable &table) { message = takePhoneBaseRead(image, table); });
    return message;
}

PhoneWritePreparation PhoneTableModel::prepareWrite(QByteArray &image)
{
    const PhoneWritePreparation preparation = preparePhoneBaseWrite(table_, image);
    // Only the marks and the summary are refreshed here; the cell texts and the search are left as
    // they are.
    rowsRepainted();
    return preparation;
}

bool PhoneTableModel::checkNumbers()
{
    // The check sets the rows' error flags, which rowMark shows only while the search is empty.
    const bool sound = table_.checkNumbers();
    rowsRepainted();
    return sound;
}

void PhoneTableModel::setSearchText(const QString &text)
{
    // Unchanged text causes no repaint and no jump to a match.
    if (text == table_.searchText())
        return;
    table_.setSearchText(text);
    rowsRepainted();
    Q_EMIT searchApplied(table_.firstMatch());
}

void PhoneTableModel::setWelcomeText(const QString &text)
{
    table_.setWelcomeText(text);
}

void PhoneTableModel::setGoodbyeText(const QString &text)
{
    table_.setGoodbyeText(text);
}

void PhoneTableModel::rowsRepainted()
{
    // Only RowMarkRole is announced, over every row and both columns.
    Q_EMIT dataChanged(index(0, 0), index(PhoneTable::rowCount() - 1, 1), {RowMarkRole});
    Q_EMIT summaryChanged();
}

std::optional<QChar> typedPhoneCharacter(int column, QChar typed)
{
    // Lower-case t, x and l are raised before the column test, so the description column gets them
    // in upper case too; other letters pass unchanged.
    if (typed == u't' || typed == u'x' || typed == u'l')
        typed = typed.toUpper();
    if (column != PhoneTableModel::NumberColumn)
        return typed;
    // Backspace and Ctrl+C pass, so the editor can still delete and copy in the number column.
    if (isTxlCharacter(typed) || typed == kBackspace || typed == kCopy)
        return typed;
    return std::nullopt;
}

}  // namespace kavdex
