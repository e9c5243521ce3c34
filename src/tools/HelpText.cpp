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

}  // namespace

QStringList helpLines(int topic)
{
    if (topic != 0)
        return {};
    QStringList lines;
    QString line;
    for (const QChar c : QString::fromUtf16(kOutputNamesHelp)) {
        if (c == QLatin1Char('\\')) {
            lines.append(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

}  // namespace kavdex
