/*
 * Times the text configuration round trip. Each benchmark first builds a family-1 model filled
 * with its defaults, and then its loop writes that model to one path in a temporary directory. The
 * first benchmark also reads the file back into the same model on every pass. A failed write or
 * read marks the run as an error.
 */
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/TextConfigFile.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace kavdex;

// Saving the default configuration over the previous save and opening it
// again, as "&Zapisz" and "&Otwórz" do.
void BM_TextConfigSaveAndLoad(benchmark::State &state)
{
    EditorModel model;
    QByteArray phoneBase;
    applyFamily(model, EditorFamily::Varno);
    loadDefaults(model, phoneBase);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.orv"));
    // A fixed save time keeps the written timestamp from changing between passes.
    const QDateTime savedAt(QDate(2024, 3, 5), QTime(14, 5, 9));
    const QString banner = QStringLiteral("Kavdex-5.2.19 [bench]");
    for (auto _ : state) {
        const TextConfigResult saved = TextConfigFile::write(model, path, savedAt, banner);
        // The file is read into the model that was just saved, so each pass writes what the
        // previous pass read back.
        const TextConfigResult loaded = TextConfigFile::read(model, path);
        if (!saved.ok || !loaded.ok)
            state.SkipWithError("file not saved or loaded");
        benchmark::DoNotOptimize(loaded.log.size());
    }
}
BENCHMARK(BM_TextConfigSaveAndLoad)->Unit(benchmark::kMillisecond);

// Times the write alone. Its result only goes to DoNotOptimize and is never checked.
void BM_TextConfigSaveOnly(benchmark::State &state)
{
    EditorModel model;
    QByteArray phoneBase;
    applyFamily(model, EditorFamily::Varno);
    loadDefaults(model, phoneBase);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.orv"));
    const QDateTime savedAt(QDate(2024, 3, 5), QTime(14, 5, 9));
    for (auto _ : state) {
        const TextConfigResult saved = TextConfigFile::write(model, path, savedAt, QStringLiteral("bench"));
        benchmark::DoNotOptimize(saved.ok);
    }
}
BENCHMARK(BM_TextConfigSaveOnly)->Unit(benchmark::kMillisecond);

}  // namespace
