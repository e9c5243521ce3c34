/*
 * Holds the Polish messages that the phone-base windows show, as UTF-8 char arrays. They cover
 * read faults, the report of number errors, the results of saving and reading files and CSV files,
 * and the refusal to send numbers with characters outside TXL; some are spelled without
 * diacritics.
 */
#pragma once

namespace kavdex {

// The phone-base windows' messages, UTF-8.
inline constexpr char kPhoneReadFaulty[] =
    "Odczytana konfiguracja zawiera blad. Sprobuj jeszcze raz lub wgraj ja na nowo.";
inline constexpr char kPhoneErrorReportStart[] = "!!! Znaleziono ";
inline constexpr char kPhoneErrorReportEnd[] = " bledow w numerach - operacja przerwana !!!";
inline constexpr char kPhoneFileSaved[] = "Zapisano";
inline constexpr char kPhoneFileRead[] = "Odczytano";
inline constexpr char kPhoneFileSaveFailed[] = "Błąd zapisu konfiguracji";
inline constexpr char kPhoneFileReadFailed[] = "Błąd odczytania konfiguracji";
inline constexpr char kPhoneFileNoSection[] = "Plik nie zawiera sekcji [ADDITIONAL_PHONE] - to nie jest lista numerów.";
inline constexpr char kPhoneEncodeRefused[] =
    "Numery zawierają znaki spoza 0-9, T, X, L - nic nie zostało wysłane do urządzenia:";
// Same text as the prefix of the vertical headers in PhoneTableModel::headerData.
inline constexpr char kPhoneRowPrefix[] = "Numer ";
inline constexpr char kPhoneCsvSaved[] = "Zapisano plik CSV";
inline constexpr char kPhoneCsvSaveFailed[] = "Błąd zapisu pliku CSV";
inline constexpr char kPhoneCsvReadFailed[] = "Błąd odczytu pliku CSV";

}  // namespace kavdex
