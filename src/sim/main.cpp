// kavdex-sim: a virtual module on a pseudo-terminal, for trying the program without a device.

#include "base/TickClock.h"
#include "sim/ModemOptions.h"
#include "sim/PtyServer.h"
#include "sim/SimOptions.h"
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

extern "C" void requestStop(int)
{
    stopRequested.store(true);
}

void installStopHandlers()
{
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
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

    QString error;
    std::optional<kavdex::SimOptions> options = kavdex::parseSimOptions(args, &error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", qPrintable(error), qPrintable(kavdex::simUsage()));
        return 2;
    }
    if (options->help) {
        std::fputs(qPrintable(kavdex::simUsage()), stdout);
        return 0;
    }
    const QString &linkPath = options->linkPath;
    const QString &stateDir = options->stateDir;

    kavdex::VirtualModule module(options->line);
    kavdex::LoaderSettings &loader = options->loader;
    // A paced module takes the wire time only.
    if (options->answerDelayMs)
        loader.answerDelayMs = *options->answerDelayMs;
    else if (options->switches.baud > 0)
        loader.answerDelayMs = 0;
    module.setLoaderSettings(loader);
    module.setTransferSwitches(options->switches);
    module.setModemSwitches(options->modem);
    module.setLineFaults(options->lineFaults);
    // Memories kept in the state directory win over the family's sample.
    kavdex::ModuleMemories memories = module.memories();
    memories.useSampleConfiguration(options->family);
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
    QString served = server.path();
    while (!stopRequested.load()) {
        server.step(kServeStepMs);
        // After a hang-up the module is served on a new terminal; the link follows it.
        if (server.path() != served) {
            served = server.path();
            if (!linkPath.isEmpty() && !makeLink(linkPath, served, &error))
                std::fprintf(stderr, "%s\n", qPrintable(error));
        }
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
