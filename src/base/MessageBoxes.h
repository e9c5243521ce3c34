#pragma once

#include <QString>

class QWidget;

namespace kavdex {

// The program's message boxes: an empty title, the icon tells the kind.
void showErrorBox(QWidget *parent, const QString &text);
void showInformationBox(QWidget *parent, const QString &text);
// OK and Cancel with a question icon; only OK continues.
[[nodiscard]] bool askOkCancel(QWidget *parent, const QString &text);

}  // namespace kavdex
