#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kavdex {

// Text is Unicode inside the program and Windows-1250 wherever bytes enter or leave it.
[[nodiscard]] QString fromCp1250(QByteArrayView bytes);
[[nodiscard]] QByteArray toCp1250(const QString &text);

}  // namespace kavdex
