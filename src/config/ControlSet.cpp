#include "config/ControlSet.h"

#include <algorithm>

namespace kavdex {

int ControlSet::add(const QString &base, const Control &proto, int rows, int cols)
{
    const int first = size();
    arrays_.insert(base, ArrayInfo{first, rows, cols});
    const int rowCount = std::max(rows, 1);
    const int colCount = std::max(cols, 1);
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

int ControlSet::id(const QString &base, int row, int col) const
{
    const auto it = arrays_.constFind(base);
    if (it == arrays_.cend())
        return -1;
    const ArrayInfo &info = *it;
    if (info.rows == 0)
        return (row == 0 && col == 0) ? info.first : -1;
    if (row < 1 || row > info.rows)
        return -1;
    if (info.cols == 0)
        return col == 0 ? info.first + row - 1 : -1;
    if (col < 1 || col > info.cols)
        return -1;
    return info.first + (row - 1) * info.cols + col - 1;
}

}  // namespace kavdex
