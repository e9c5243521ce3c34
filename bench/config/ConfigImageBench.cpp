#include "config/BuildImage.h"
#include "config/ConfigImage.h"
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/ShowImage.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

namespace kavdex {
namespace {

// BuildImage then ShowImage of a new family-1 configuration: the work behind
// every save, read and modification test.
void BM_BuildAndShowImage(benchmark::State &state)
{
    EditorModel model;
    QByteArray phoneBase;
    applyFamily(model, EditorFamily::Varno);
    loadDefaults(model, phoneBase);
    ConfigImage image;
    const QDateTime now(QDate(2024, 3, 5), QTime(14, 5, 9));
    for (auto _ : state) {
        buildImage(model, image, now);
        showImage(model, image);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_BuildAndShowImage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavdex
