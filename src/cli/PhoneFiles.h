#pragma once

#include "phones/PhoneTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kavdex {

// The files of read-phones and write-phones, by extension: ".PHBINI" the phone list file,
// ".csv" the spreadsheet list, anything else the raw image.

// Writes the phone base just read; a faulty or failing image is still written, with a warning.
[[nodiscard]] bool writePhoneFile(const QString &path, QByteArrayView image);
// The image to send: from a list after its numbers pass the check, or the raw file's bytes
// after the same check of what they hold. Nothing when the file cannot be read or a row
// would be refused; the reasons are printed.
[[nodiscard]] std::optional<QByteArray> phoneImageFromFile(const QString &path);

}  // namespace kavdex
