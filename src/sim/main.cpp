// kavdex-sim: a virtual module on a pseudo-terminal, for trying the program without a device.

#include "base/TickClock.h"
#include "sim/LoaderOptions.h"
#include "sim/ModemOptions.h"
#include "sim/PtyServer.h"
#include "sim/VirtualModule.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>

#include <unistd.h>

namespace {

constexpr int kServeStepMs = 100;

std::atomic<bool> stopRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void requestStop(int) { stopRequested.store(true); }

void installStopHandlers()
{
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

void printUsage(std::FILE *to)
{
    std::fputs("Użycie: kavdex-sim [--link ŚCIEŻKA] [--state-dir KATALOG] [przełączniki]\n"
               "Udostępnia moduł wirtualny na pseudoterminalu i wypisuje jego ścieżkę;\n"
               "z --link ŚCIEŻKA tworzy też dowiązanie symboliczne do niego.\n"
               "  --state-dir KATALOG   pamięci modułu w plikach tego katalogu, między uruchomieniami\n"
               "  --byte-stream         moduł starszy: lista ze średnikami i transmisja bajtowa\n"
               "  --platform KOD        kod platformy, jak go podaje bootloader (domyślnie 1200)\n"
               "  --family N            konfiguracja przykładowa rodziny 1..4 (domyślnie 1)\n"
               "  --password HASŁO      moduł z hasłem\n"
               "  --baud SZYBKOŚĆ       odpowiedzi w tempie łącza o tej szybkości\n"
               "  --refuse-page P N     strona (blok) P odrzucana N razy\n"
               "  --silent-page P       strona (blok) P bez odpowiedzi\n"
               "  --missing-echo N      brak odpowiedzi na bajt N transmisji bajtowej\n"
               "  --wrong-echo N        zła odpowiedź na bajt N transmisji bajtowej\n"
               "  --wrong-password      każde hasło odrzucane\n"
               "  --qeb-status          stan pracy jako komunikaty JSON (rodzina QEB)\n"
               "  --wrong-pin           firmware zgłasza błędny PIN w konfiguracji\n"
               "  --blocked-sim         firmware zgłasza kartę SIM wymagającą PUK\n"
               "  --boot-delay MS       czas od resetu do STX (domyślnie 50 ms)\n"
               "  --line-test           firmware testu linii TIP-RING: próbki tonu 1 kHz, 22050/s\n"
               "  --answer-delay MS     zwłoka odpowiedzi (domyślnie 2 ms, 0 przy --baud)\n"
               "\nPrzełączniki bootloadera:\n",
               to);
    std::fputs(qPrintable(kavdex::loaderOptionsUsage()), to);
    std::fputs("\nPrzełączniki modemu (każdy wysłany SMS jest wypisywany):\n", to);
    std::fputs(qPrintable(kavdex::modemOptionsUsage()), to);
}

// The number after an option, or nothing when it is missing or no number.
std::optional<int> numberAt(const QStringList &args, qsizetype &i)
{
    if (i + 1 >= args.size())
        return std::nullopt;
    bool ok = false;
    const int value = args[i + 1].toInt(&ok);
    if (!ok)
        return std::nullopt;
    ++i;
    return value;
}

// A link left by an earlier run is replaced; anything else at that path is kept.
bool makeLink(const QString &linkPath, const QString &target, QString *error)
{
    const QFileInfo existing(linkPath);
    if (existing.isSymLink()) {
        if (!QFile::remove(linkPath)) {
            *error = QStringLiteral("Nie można usunąć starego dowiązania ") + linkPath;
            return false;
        }
    } else if (existing.exists()) {
        *error = linkPath + QStringLiteral(" istnieje i nie jest dowiązaniem; nie zostanie nadpisany");
        return false;
    }
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(linkPath).constData()) != 0) {
        *error = QStringLiteral("Nie można utworzyć dowiązania ") + linkPath;
        return false;
    }
    return true;
}

// Only our own link goes: another run may have taken the path over meanwhile.
void removeLink(const QString &linkPath, const QString &target)
{
    const QFileInfo link(linkPath);
    if (link.isSymLink() && link.symLinkTarget() == QFileInfo(target).absoluteFilePath())
        QFile::remove(linkPath);
}

}  // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    QString linkPath;
    QString stateDir;
    kavdex::VirtualModuleSettings line;
    kavdex::LoaderSettings loader;
    kavdex::TransferSwitches switches;
    kavdex::ModemSwitches modem;
    std::optional<int> answerDelayMs;
    kavdex::EditorFamily family = kavdex::EditorFamily::Varno;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--help") || args[i] == QLatin1String("-h")) {
            printUsage(stdout);
            return 0;
        }
        if (args[i] == QLatin1String("--link") && i + 1 < args.size() && !args[i + 1].isEmpty()) {
            linkPath = args[++i];
            continue;
        }
        if (args[i] == QLatin1String("--state-dir") && i + 1 < args.size() && !args[i + 1].isEmpty()) {
            stateDir = args[++i];
            continue;
        }
        if (args[i] == QLatin1String("--byte-stream")) {
            loader.identity.dialect = kavdex::LoaderDialect::SemicolonList;
            loader.identity.firmwareProtocol = 'Z';
            continue;
        }
        if (args[i] == QLatin1String("--password") && i + 1 < args.size()) {
            loader.identity.password = args[++i].toLatin1();
            loader.identity.passwordSet = 'V';
            continue;
        }
        if (args[i] == QLatin1String("--wrong-password")) {
            switches.wrongPassword = true;
            continue;
        }
        if (args[i] == QLatin1String("--line-test")) {
            line.lineTestFirmware = true;
            continue;
        }
        if (args[i] == QLatin1String("--qeb-status")) {
            line.qebStatus = true;
            continue;
        }
        if (args[i] == QLatin1String("--wrong-pin") || args[i] == QLatin1String("--blocked-sim")) {
            line.statusFault = args[i] == QLatin1String("--wrong-pin") ? kavdex::StatusFault::WrongPin
                                                                       : kavdex::StatusFault::BlockedSim;
            continue;
        }
        kavdex::OptionMatch match = kavdex::takeModemOption(args, &i, &modem);
        if (match == kavdex::OptionMatch::NotMine)
            match = kavdex::takeLoaderOption(args, &i, &loader);
        switch (match) {
        case kavdex::OptionMatch::Taken:
            continue;
        case kavdex::OptionMatch::BadValue:
            printUsage(stderr);
            return 2;
        case kavdex::OptionMatch::NotMine:
            break;
        }
        const QString option = args[i];
        std::optional<int> first = numberAt(args, i);
        if (first && option == QLatin1String("--platform")) {
            loader.identity.platformCode = *first;
            continue;
        }
        if (first && option == QLatin1String("--family") && kavdex::editorFamilyFromInt(*first) != kavdex::EditorFamily::None) {
            family = kavdex::editorFamilyFromInt(*first);
            continue;
        }
        if (first && option == QLatin1String("--baud") && *first >= 0) {
            switches.baud = *first;
            continue;
        }
        if (first && option == QLatin1String("--answer-delay") && *first >= 0) {
            answerDelayMs = *first;
            continue;
        }
        if (first && option == QLatin1String("--silent-page")) {
            switches.silentPage = *first;
            continue;
        }
        if (first && (option == QLatin1String("--missing-echo") || option == QLatin1String("--wrong-echo"))) {
            switches.echoFault = option == QLatin1String("--missing-echo") ? kavdex::TransferSwitches::EchoFault::Missing
                                                                           : kavdex::TransferSwitches::EchoFault::Wrong;
            switches.echoFaultAt = *first;
            continue;
        }
        if (first && option == QLatin1String("--refuse-page")) {
            if (const std::optional<int> times = numberAt(args, i)) {
                switches.refusePage = *first;
                switches.refuseTimes = *times;
                continue;
            }
        }
        if (first && option == QLatin1String("--boot-delay") && *first >= 0) {
            line.bootDelayMs = *first;
            continue;
        }
        printUsage(stderr);
        return 2;
    }

    kavdex::VirtualModule module(line);
    // A paced module takes the wire time only.
    if (answerDelayMs)
        loader.answerDelayMs = *answerDelayMs;
    else if (switches.baud > 0)
        loader.answerDelayMs = 0;
    module.setLoaderSettings(loader);
    module.setTransferSwitches(switches);
    module.setModemSwitches(modem);
    QString error;
    // Memories kept in the state directory win over the family's sample.
    kavdex::ModuleMemories memories = module.memories();
    memories.useSampleConfiguration(family);
    if (!stateDir.isEmpty() && !memories.load(stateDir, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    module.setMemories(memories);
    kavdex::SteadyClock clock;
    kavdex::PtyServer server(module, clock);
    if (!server.open(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (!linkPath.isEmpty() && !makeLink(linkPath, server.path(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    installStopHandlers();
    std::printf("%s\n", qPrintable(server.path()));
    std::fflush(stdout);

    // Every SMS the module's modem sends is shown as it goes.
    size_t smsShown = 0;
    while (!stopRequested.load()) {
        server.step(kServeStepMs);
        const std::vector<kavdex::SentSms> sent = module.sentSms();
        for (; smsShown < sent.size(); ++smsShown)
            std::printf("%s\n", kavdex::sentSmsLine(sent[smsShown]).toUtf8().constData());
        std::fflush(stdout);
    }

    if (!linkPath.isEmpty())
        removeLink(linkPath, server.path());
    if (!stateDir.isEmpty() && !module.memories().save(stateDir, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
