// kavdex-save-writer <kind> <directory>: saves one kind of file over and over, each time with the
// next generation of content, for a test to kill at a random moment. "ready" on standard output
// says that the saves begin.

#include "support/SaveKinds.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTextStream>

using namespace kavdex::savetest;

namespace {

// A writer that nobody kills (its test gone) stops by itself.
constexpr int kLifetimeMs = 20000;

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const std::unique_ptr<SaveKind> kind = makeSaveKind(arguments.value(1));
    if (arguments.size() != 3 || !kind) {
        QTextStream(stderr) << "usage: kavdex-save-writer {" << saveKindNames().join(QLatin1Char('|'))
                            << "} <directory>\n";
        return 2;
    }
    QTextStream(stdout) << "ready" << Qt::endl;
    const QDeadlineTimer lifetime(kLifetimeMs);
    for (int generation = 1; !lifetime.hasExpired(); ++generation) {
        const QString error = kind->save(arguments.at(2), generation);
        if (!error.isEmpty()) {
            QTextStream(stderr) << "generation " << generation << " not saved: " << error << '\n';
            return 1;
        }
    }
    return 0;
}
