#pragma once

#include "phones/PhoneBaseExchange.h"
#include "phones/PhoneTable.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>

namespace kavdex {

// How a row is painted: the search's finds win over the check's errors.
enum class PhoneRowMark { Normal, Match, Error };

// The phone-base table as the window's grid shows and edits it: column 0 the number, column 1
// the description, rows headed "Numer n".
class PhoneTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NumberColumn = 0, DescriptionColumn = 1 };
    // The row's PhoneRowMark, as an int.
    static constexpr int RowMarkRole = Qt::UserRole + 1;

    explicit PhoneTableModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A user's edit: the cell keeps its last 16 characters, then the search is applied again.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    [[nodiscard]] const PhoneTable &table() const { return table_; }
    [[nodiscard]] PhoneRowMark rowMark(int row) const;

    // Any other change of the table; the views and the window's fields follow.
    void update(const std::function<void(PhoneTable &)> &change);
    // The numbers and texts of the image (the window's showing).
    void fillFromImage(QByteArrayView image);
    [[nodiscard]] QString takeRead(QByteArrayView image);
    [[nodiscard]] PhoneWritePreparation prepareWrite(QByteArray &image);
    bool checkNumbers();
    void setSearchText(const QString &text);
    void setWelcomeText(const QString &text);
    void setGoodbyeText(const QString &text);

Q_SIGNALS:
    // Occupancy, match count, error count, texts or search text may have changed.
    void summaryChanged();
    // The search was applied; `firstMatch` is -1 when no row matches.
    void searchApplied(int firstMatch);

private:
    void rowsRepainted();

    PhoneTable table_;
};

// A typed character as the grid takes it: t, x and l become upper case in every column; the
// number column takes only digits, T, X, L, backspace and Ctrl+C. Nothing when discarded.
[[nodiscard]] std::optional<QChar> typedPhoneCharacter(int column, QChar typed);

}  // namespace kavdex
