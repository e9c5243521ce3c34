/*
 * Stores each help topic as one UTF-16 literal in which a backslash marks the end of a line.
 * helpText picks the literal for a topic number, and helpLines splits it into the list of lines
 * that the help window shows.
 */
#include "tools/HelpText.h"

namespace kavdex {

namespace {

// Topic 0: the own names of the outputs. Every backslash ends a line.
constexpr const char16_t *kOutputNamesHelp =
    u"Nazwy własne dla wyjść urządzenia. \\\\Przykład: \\Jeśli dla wyjścia 1 wpiszemy nazwę (alias) Pompa to "
    u"załączenie wyjścia 1 (w trybie bistabilnym) będzie wyglądało tak: \\Pompa=1 \\natomiast wyłączenie "
    u"wyjścia 1 mozna wykonać SMSem: \\Pompa=0 \\W trybie monostabilnym załączenie wyjścia na zdefiniowany w "
    u"konfiguracji czas to wysłanie SMSa: \\Pompa \\natomiast jeśli chcemy wymusić własny czas załączenia, to "
    u"wysyłamy: \\Pompa=25 \\gdzie 25 to liczba sekund, na które ma się załączyć wyjście (wartość maksymalna "
    u"to 99) \\\\Wielkość liter nie ma znaczenia. Dozwolone znaki to litery oraz cyfry. Nie można używać "
    u"SPACJI na początku, ani na końcu \\Należy pamiętać, że numer telefon z którego wysyłamy SMSy musi być "
    u"wpisany na listę uprawnionych oraz \\należy zaznaczyć opcję \"Akceptuj SMSy sterujące\" \\";

// Topic 1: what the firmware window expects of a file and what its buttons do.
constexpr const char16_t *kFirmwareFilesHelp =
    uR"(Plik firmware to oprogramowanie urządzenia w pliku .bin. \\Nazwa pliku mówi, dla jakiej platformy )"
    uR"(sprzętowej i w jakiej wersji jest firmware: \NAZWA_vGG.MM_PPPP_BB.bin \gdzie GG.MM to wersja, )"
    uR"(PPPP to kod platformy sprzętowej, a BB to numer kompilacji, np. LUPO_v03.05_1200_09.bin. \Pliki dla )"
    uR"(Varno mają nazwę Varno5_GGMMBB.bin, a dla Varno z DTMF Varno5D_GGMMBB.bin. \Nazwy pliku nie wolno )"
    uR"(zmieniać: wersja, której nie da się z niej odczytać, jest pokazana jako "?", a pliku dla nieznanej )"
    uR"(platformy nie można wgrać. \\"Spytaj o wersję" odczytuje z urządzenia wersję bootloadera i )"
    uR"(firmware. \\"Wgraj firmware" najpierw sprawdza, czy plik jest przeznaczony dla podłączonego )"
    uR"(urządzenia, a potem wgrywa go. Przerwanie wgrywania pozostawia w urządzeniu tylko bootloader: )"
    uR"(urządzenie działa dopiero po ponownym wgraniu firmware. \Konfiguracja urządzenia pozostaje bez )"
    uR"(zmian. \\Aktualne pliki firmware można pobrać ze strony www.orvel.pl \)";

// Only topic 0 and kFirmwareFilesHelpTopic have text. Every other number gives nullptr, which
// helpLines turns into an empty list.
const char16_t *helpText(int topic)
{
    switch (topic) {
    case 0:
        return kOutputNamesHelp;
    case kFirmwareFilesHelpTopic:
        return kFirmwareFilesHelp;
    default:
        return nullptr;
    }
}

}  // namespace

QStringList helpLines(int topic)
{
    const char16_t *text = helpText(topic);
    if (text == nullptr)
        return {};
    QStringList lines;
    QString line;
    // Each backslash closes the current line, even when that line is empty, so two backslashes in
    // a row give a blank line. In topic 0's ordinary literal, "\\\\" is two backslash characters.
    // In topic 1's raw literal, "\\" is already two. For example, the characters a\b\\c split into
    // "a", "b", "", "c".
    for (const QChar c : QString::fromUtf16(text)) {
        if (c == QLatin1Char('\\')) {
            lines.append(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // Any text after the last backslash is kept as a final line. When the text ends with a
    // backslash, as both topics do, no trailing empty line is added.
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

}  // namespace kavdex
