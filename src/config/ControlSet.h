#pragma once

#include "config/Control.h"

#include <QHash>
#include <QString>

#include <vector>

namespace kavdex {

// The editor's controls in one flat list, found by objectName or by array
// base name and row/column (counted from 1).
class ControlSet {
public:
    // An array's ids without a name lookup per control.
    struct ArrayRef {
        int first = -1;
        int rows = 0;
        int cols = 0;
        // -1 outside the array.
        [[nodiscard]] int operator()(int row = 0, int col = 0) const;
    };

    // Adds a fixed control, or rows × cols controls named base_row[_col]
    // (cols 0: one column without a column suffix), all copied from `proto`.
    // Returns the id of the first one.
    int add(const QString &base, const Control &proto, int rows = 0, int cols = 0);

    [[nodiscard]] int size() const { return static_cast<int>(controls_.size()); }
    [[nodiscard]] bool valid(int id) const { return id >= 0 && id < size(); }
    [[nodiscard]] const Control &at(int id) const { return controls_[static_cast<size_t>(id)]; }
    [[nodiscard]] Control &at(int id) { return controls_[static_cast<size_t>(id)]; }

    // -1 when the row or column is outside the array. An unknown name is a fault of the
    // program: it asserts in debug builds and warns in the others.
    [[nodiscard]] int id(const QString &base, int row = 0, int col = 0) const;
    [[nodiscard]] ArrayRef array(const QString &base) const { return arrays_.value(base); }
    [[nodiscard]] int byName(const QString &objectName) const { return names_.value(objectName, -1); }

private:
    std::vector<Control> controls_;
    QHash<QString, ArrayRef> arrays_;
    QHash<QString, int> names_;
};

}  // namespace kavdex
