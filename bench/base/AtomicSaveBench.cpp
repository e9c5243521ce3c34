#include "base/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace kavdex;

// A directory of `others` unrelated files, as a user's folder of configurations: every save lists
// it for leftovers of its target.
QTemporaryDir directoryWith(int others)
{
    QTemporaryDir dir;
    for (int n = 0; n < others; ++n) {
        QFile file(dir.filePath(QStringLiteral("config-%1.orv").arg(n)));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
    }
    return dir;
}

// Arguments: file size, other files in the directory.
void BM_AtomicSave(benchmark::State &state)
{
    const QByteArray bytes(state.range(0), 'k');
    const QTemporaryDir dir = directoryWith(static_cast<int>(state.range(1)));
    const QString path = dir.filePath(QStringLiteral("saved.bin"));
    for (auto _ : state) {
        if (!saveFileAtomically(path, bytes).ok())
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_AtomicSave)
    ->Args({5123, 0})
    ->Args({300000, 0})
    ->Args({2000000, 0})
    ->Args({5123, 2000})
    ->Unit(benchmark::kMillisecond);

// The writer the saves used before, for comparison.
void BM_QSaveFile(benchmark::State &state)
{
    const QByteArray bytes(state.range(0), 'k');
    const QTemporaryDir dir = directoryWith(0);
    const QString path = dir.filePath(QStringLiteral("saved.bin"));
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_QSaveFile)->Arg(5123)->Arg(300000)->Arg(2000000)->Unit(benchmark::kMillisecond);

}  // namespace
