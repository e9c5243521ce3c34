#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kavdex {

// The file dialogs and message boxes of the phone windows; tests answer them.
struct PhonePrompts {
    // The open (save = false) or save dialog with a name filter; empty when cancelled.
    std::function<QString(QWidget *, bool save, const QString &filter, const QString &suffix)> fileName;
    std::function<void(QWidget *, const QString &)> error;
    std::function<void(QWidget *, const QString &)> information;
};
[[nodiscard]] PhonePrompts standardPhonePrompts();

}  // namespace kavdex
