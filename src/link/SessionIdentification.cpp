// The loader part of a session: asking for the identification, taking it apart in the
// loader's dialect, and leaving the loader.
#include "link/CommSession.h"

#include "base/Cp1250.h"
#include "base/TickClock.h"
#include "link/Identification.h"
#include "link/PlatformCode.h"

namespace kavdex {
namespace {

constexpr int kBeforeAskingMs = 5;
constexpr int kAnswerTimeMs = 100;
// Bytes at or below '.' are line noise, not identification.
constexpr quint8 kLowestIdentificationByte = 0x2E;
// A line that never falls silent must not hold the session: no identification is longer.
constexpr int kMaxIdentificationBytes = 4096;
constexpr int kMinimumIdentification = 4;

QString character(char c)
{
    return fromCp1250(QByteArrayView(&c, 1));
}

}  // namespace

bool CommSession::identify()
{
    clock_.sleepMs(kBeforeAskingMs);
    link_.purge();
    link_.ComWriteStr(QByteArrayView(&kAskIdentification, 1));
    clock_.sleepMs(kAnswerTimeMs);
    link_.throwIfStopped();
    QByteArray &text = context_.identification;
    QByteArray byte;
    for (int count = 0; count < kMaxIdentificationBytes && link_.ComReadStr1(byte) > 0; ++count) {
        if (static_cast<quint8>(byte.front()) > kLowestIdentificationByte)
            text.append(byte.front());
    }
    link_.purge();

    if (text.size() < kMinimumIdentification) {
        context_.error(QStringLiteral("Brak identyfikacji urządzenia lub błąd ramki danych: #") + fromCp1250(text)
                       + QLatin1Char('#'));
        if (!text.isEmpty()) {
            context_.error(QStringLiteral("Wygląda na to, że może nie działać linia wysyłania danych (TX)"));
            context_.error(QStringLiteral("do urządzenia (PIN6 w RJ-45)"));
        }
        stopSession();
        return false;
    }

    switch (text.at(1)) {
    case kLoaderFramed: {
        QByteArray framed = text;
        framed.replace(kFrameStart, QByteArray()).replace(kFrameEnd, QByteArray());
        context_.decoder.decode(framed, true);
        if (context_.decoder.state().error != Ptl1Error::None) {
            context_.log.addLine(QStringLiteral("Błąd otrzymanych danych : ")
                                 + QString::number(static_cast<int>(context_.decoder.state().error)));
            stopHere();
            return false;
        }
        context_.device = context_.decoder.state().identification;
        context_.device.loaderProtocol = kLoaderFramed;
        return true;
    }
    case kLoaderSemicolonList:
    case kLoaderSlashList: {
        attemptsLeft_ = 0;
        const ListIdentification list =
            text.at(1) == kLoaderSlashList ? decodeSlashList(text) : decodeSemicolonList(text);
        if (list.outcome == ListOutcome::BadLoaderDigit) {
            stopUnexpectedly(QStringLiteral("Identyfikacja: pole 1 listy nie zaczyna się cyfrą szesnastkową"));
            return false;
        }
        if (list.outcome == ListOutcome::FieldTooLong) {
            context_.error(QStringLiteral("Błędna identyfikacja urządzenia: pole danych dłuższe niż %1 bajtów")
                               .arg(kListFieldCapacity));
            stopSession();
            return false;
        }
        context_.device = list.info;
        return true;
    }
    default:
        context_.error(QStringLiteral("Nieznany protokół transmisji."));
        stopHere();
        return false;
    }
}

void CommSession::logIdentification()
{
    const DeviceInfo &device = context_.device;
    context_.info(QStringLiteral("Boot protocol"), character(device.loaderProtocol));
    context_.info(QStringLiteral("Platforma sprzętowa"), platformText(device.platformCode));
    context_.info(QStringLiteral("Numer seryjny"), device.serialNumber);
    context_.info(QStringLiteral("Data produkcji"), device.productionDate);
    context_.info(QStringLiteral("Wersja bootloadera"), loaderVersionText(device.loaderVersion));
    context_.info(QStringLiteral("Czas odpowiedzi"), character(device.responseTime));
}

void CommSession::leaveLoader()
{
    DeviceInfo &device = context_.device;
    link_.clearReceived();
    link_.ComWriteStr(QByteArrayView(&kLeaveLoader, 1));
    device.firmwareProtocol = '!';
    attemptsLeft_ = 0;
    if (!link_.waitFor(kEtx, kDefaultWaitTicks)) {
        context_.error(QStringLiteral("Brak ETX (wyjscie z bootloadera)"));
        stopSession();
        return;
    }
    const quint8 b1 = link_.readCom().value_or(0);
    const quint8 b2 = link_.readCom().value_or(0);
    const quint8 b3 = link_.readCom().value_or(0);
    if (b1 == kStx) {
        context_.error(QStringLiteral("Urządzenie wykonało nieoczekiwany restart"));
        context_.error(QStringLiteral("Najprawdopodobniej układ pamięci EEPROM jest uszkodzony ! Spróbuj jeszcze raz"));
        stopSession();
        return;
    }
    if (b1 == kFrameStart || b2 == kLoaderFramed) {
        device.firmwareProtocol = kLoaderFramed;
    } else {
        device.firmwareProtocol = kLoaderSemicolonList;
        device.configurationPresent = static_cast<char>(b1);
        device.passwordSet = static_cast<char>(b2);
        memory_.eventWriteIndex = b3;
    }
    context_.info(QStringLiteral("Wersja firmware"), firmwareVersionText(device.firmwareVersion));
    context_.info(QStringLiteral("Fmr protocol"), character(device.firmwareProtocol));
    context_.info(QStringLiteral("Czy jest firmware"), flagText(device.firmwarePresent));
    context_.info(QStringLiteral("Czy jest konfiguracja"), flagText(device.configurationPresent));
    context_.info(QStringLiteral("Czy jest hasło"), flagText(device.passwordSet));
}

}  // namespace kavdex
