#include "app/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace kavdex;

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "kavdex_editor_pages_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

StartOptions benchOptions(const QTemporaryDir &dir)
{
    StartOptions options;
    options.settings = SettingsFile(dir.path(), dir.filePath(QStringLiteral("user")));
    return options;
}

// The family's pages built anew: every widget created and shown from the model
// (the choice at first show; target: well under a second).
void BM_BuildFamilyPages(benchmark::State &state)
{
    application();
    QTemporaryDir dir;
    MainWindow form(benchOptions(dir));
    const int family = static_cast<int>(state.range(0));
    for (auto _ : state)
        form.applyFamily(family);
}
BENCHMARK(BM_BuildFamilyPages)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// ShowImage into the standard pages: every changed control refreshes its widgets
// (after each read and binary open).
void BM_ShowImageIntoPages(benchmark::State &state)
{
    application();
    QTemporaryDir dir;
    MainWindow form(benchOptions(dir));
    form.applyFamily(1);
    ConfigImage &image = form.document().image();
    for (auto _ : state) {
        // Alternate between two images so that every pass changes the controls.
        image.setText(35, 4, QStringLiteral("1111"));
        image.setByte(444, 1);
        form.document().showImage();
        image.setText(35, 4, QStringLiteral("2222"));
        image.setByte(444, 2);
        form.document().showImage();
    }
}
BENCHMARK(BM_ShowImageIntoPages)->Unit(benchmark::kMillisecond);

// BuildImage from the pages and the modification test ("&Nowy", "&Otwórz", closing).
void BM_ModificationTest(benchmark::State &state)
{
    application();
    QTemporaryDir dir;
    MainWindow form(benchOptions(dir));
    form.applyFamily(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(form.document().checkModified());
}
BENCHMARK(BM_ModificationTest)->Unit(benchmark::kMillisecond);

}  // namespace
