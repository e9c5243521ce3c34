#pragma once

#include "phones/PhoneTable.h"

#include <QString>

namespace kavdex {

class PrivateProfile;

// The phone list file (".PHBINI"): one INI section "ADDITIONAL_PHONE" with NUMBER_n and NAME_n
// for every row, then WELCOME_STRING and GOOBYE_STRING (so spelled in users' files).
inline constexpr char kPhoneListSection[] = "ADDITIONAL_PHONE";
// Both cases: a file system that tells them apart hides the other from the dialog.
inline constexpr char kPhoneListFilter[] = "Pliki z numerami telefonów (*.PHBINI *.phbini)";
inline constexpr char kPhoneListSuffix[] = "PHBINI";

// Writes every row, empty ones as empty values, replacing the file as a whole.
[[nodiscard]] bool savePhoneList(const QString &path, const PhoneTable &table, QString *error);
// Reads every row and both texts (cut to 149 characters) into the table; a missing key reads
// as empty. A file that cannot be read or has no such section leaves the table as it was.
[[nodiscard]] bool loadPhoneList(const QString &path, PhoneTable &table, QString *error);
// The same on a profile already read.
[[nodiscard]] bool readPhoneList(const PrivateProfile &profile, PhoneTable &table, QString *error);

}  // namespace kavdex
