/*
 * Holds the main window's questions and save notices, the file-dialog filter and a help topic
 * number. The texts are UTF-8 C strings that call sites turn into QString with fromUtf8.
 */
#pragma once

#include "config/ConfigImage.h"

namespace kavdex {

// The main window's questions and messages (UTF-8).
inline constexpr const char *kAskModifiedNew = "Konfiguracja była modyfikowana ! Czy chcesz kontynuować ?";
inline constexpr const char *kAskModifiedOpen = "Bieżąca konfiguracja była modyfikowana ! Czy chcesz kontynuować ?";
inline constexpr const char *kAskOverwrite = "Czy nadpisać wybrany plik ?";
inline constexpr const char *kSaveCancelled = "Anulowano zapis konfiguracji";
inline constexpr const char *kSaved = "Konfiguracja została zapisana";
inline constexpr const char *kAskClearPassword =
    "Ta opcja skasuje także konfigurację oraz bufor zdarzeń urządzenia - czy kontynuować ?";
// Two filters separated by ";;". Each lists both upper- and lower-case patterns, so either
// spelling of the extension matches.
inline constexpr const char *kConfigFileFilter =
    "Pliki konfiguracyjne *.ORV (*.ORV *.orv);;Pliki binarne *.bCFG (*.bCFG *.bcfg *.BCFG)";
inline constexpr const char *kNotANumber = "Niepoprawna liczba";

// Help topic of the output names (`Image28`).
inline constexpr int kOutputNamesHelpTopic = 0;

}  // namespace kavdex
