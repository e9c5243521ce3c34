/*
 * Turns a classified port-open failure into a Polish message that names the port and tells the
 * user what to do; heldByText supplies an extra sentence naming the program that holds a busy
 * port.
 */
#include "link/OpenFailure.h"

namespace kavdex {

QString openFailureMessage(const OpenFailureDetails &details)
{
    switch (details.kind) {
    case OpenFailure::NotFound:
        return QStringLiteral("Port %1 nie istnieje. Sprawdź, czy przejściówka USB<->RS232 jest "
                              "podłączona, i wybierz właściwy port w ustawieniach.")
            .arg(details.portName);
    case OpenFailure::PermissionDenied: {
        // Without a known owning group the advice names dialout, and a missing device path falls
        // back to the port name: port ttyUSB0 with both empty reads "urządzenie ttyUSB0 należy do
        // grupy dialout".
        const QString group = details.group.isEmpty() ? QStringLiteral("dialout") : details.group;
        return QStringLiteral("Brak uprawnień do portu %1 (urządzenie %2 należy do grupy %3). "
                              "Dodaj użytkownika do grupy %3 (np. poleceniem: sudo usermod -aG %3 "
                              "$USER), a następnie wyloguj się i zaloguj ponownie.")
            .arg(details.portName, details.device.isEmpty() ? details.portName : details.device, group);
    }
    case OpenFailure::InUse:
        return QStringLiteral("Port %1 jest zajęty przez inny program. Zamknij program, który go "
                              "używa (terminal, monitor, inna kopia programu), i spróbuj ponownie.")
            .arg(details.portName);
    // Other leaves the switch, as does any value the switch does not list, and gets the generic
    // message carrying the system's own text.
    case OpenFailure::Other:
        break;
    }
    return QStringLiteral("Nie można otworzyć portu %1: %2").arg(details.portName, details.systemText);
}

QString heldByText(const QString &holder)
{
    return QStringLiteral("Port trzyma teraz: %1 (często ModemManager lub brltty, które zajmują nowo podłączone "
                          "przejściówki).")
        .arg(holder);
}

}  // namespace kavdex
