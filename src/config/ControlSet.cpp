/*
 * Fills the flat control list and maps array base names and row/column pairs to ids in it.
 */
#include "config/ControlSet.h"

#include <algorithm>

namespace kavdex {

int ControlSet::add(const QString &base, const Control &proto, int rows, int cols)
{
    // Ids are list positions, so the new controls get size() onward and earlier ids never move.
    const int first = size();
    // Adding the same base twice replaces its ArrayRef, since QHash::insert overwrites.
    arrays_.insert(base, ArrayRef{first, rows, cols});
    // A rows or cols of 0 still yields one control in that dimension, with no suffix for it.
    const int rowCount = std::max(rows, 1);
    const int colCount = std::max(cols, 1);
    // Row-major order: with 2 rows and 3 columns the names run _1_1, _1_2, _1_3, _2_1 and so on,
    // matching the formula in ArrayRef.
    for (int r = 1; r <= rowCount; ++r) {
        for (int c = 1; c <= colCount; ++c) {
            Control control = proto;
            control.name = base;
            if (rows > 0)
                control.name += QLatin1Char('_') + QString::number(r);
            if (cols > 0)
                control.name += QLatin1Char('_') + QString::number(c);
            names_.insert(control.name, size());
            controls_.push_back(std::move(control));
        }
    }
    return first;
}

int ControlSet::ArrayRef::operator()(int row, int col) const
{
    if (first < 0)
        return -1;
    // A fixed control answers only (0, 0).
    if (rows == 0)
        return (row == 0 && col == 0) ? first : -1;
    if (row < 1 || row > rows)
        return -1;
    // A single-column array takes col 0.
    if (cols == 0)
        return col == 0 ? first + row - 1 : -1;
    if (col < 1 || col > cols)
        return -1;
    // With first 100 and 3 columns, (2, 2) gives 104.
    return first + (row - 1) * cols + col - 1;
}

int ControlSet::id(const QString &base, int row, int col) const
{
    const auto found = arrays_.constFind(base);
    if (found == arrays_.cend()) {
        // Every name the program looks up is written in its own tables and code, so an
        // unknown one is a typo that would otherwise silently leave a field unset.
        if (!base.isEmpty()) {
            qWarning("Unknown editor control name: %s", qUtf8Printable(base));
            Q_ASSERT_X(false, "ControlSet::id", qUtf8Printable(base));
        }
        // An empty base returns -1 without a warning.
        return -1;
    }
    return (*found)(row, col);
}

}  // namespace kavdex
