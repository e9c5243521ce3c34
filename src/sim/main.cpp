// kavdex-sim: a virtual module on a pseudo-terminal, for trying the program without a device.

#include "base/TickClock.h"
#include "sim/LoaderOptions.h"
#include "sim/PtyServer.h"
#include "sim/VirtualModule.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <atomic>
#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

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
    std::fputs("Użycie: kavdex-sim [--link ŚCIEŻKA]\n"
               "Udostępnia moduł wirtualny na pseudoterminalu i wypisuje jego ścieżkę;\n"
               "z --link ŚCIEŻKA tworzy też dowiązanie symboliczne do niego.\n"
               "--boot-delay MS: czas od resetu do STX (domyślnie 50 ms).\n"
               "\nPrzełączniki modułu:\n",
               to);
    std::fputs(qPrintable(kavdex::loaderOptionsUsage()), to);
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
    kavdex::VirtualModuleSettings line;
    kavdex::LoaderSettings loader;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--help") || args[i] == QLatin1String("-h")) {
            printUsage(stdout);
            return 0;
        }
        if (args[i] == QLatin1String("--link") && i + 1 < args.size() && !args[i + 1].isEmpty()) {
            linkPath = args[++i];
            continue;
        }
        if (args[i] == QLatin1String("--boot-delay") && i + 1 < args.size()) {
            bool ok = false;
            line.bootDelayMs = args[++i].toInt(&ok);
            if (ok && line.bootDelayMs >= 0)
                continue;
        } else if (kavdex::takeLoaderOption(args, &i, &loader) == kavdex::OptionMatch::Taken) {
            continue;
        }
        printUsage(stderr);
        return 2;
    }

    kavdex::VirtualModule module(line);
    module.setLoaderSettings(loader);
    kavdex::SteadyClock clock;
    kavdex::PtyServer server(module, clock);
    QString error;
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

    server.serve(stopRequested);

    if (!linkPath.isEmpty())
        removeLink(linkPath, server.path());
    return 0;
}
