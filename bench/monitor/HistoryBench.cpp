#include "monitor/HistoryFile.h"
#include "monitor/HistoryModel.h"
#include "sim/SampleEvents.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace kavdex;

namespace {

const QDateTime kReadTime(QDate(2026, 12, 12), QTime(12, 0));

// Filling the QEB grid model from the 393216-byte event memory (target: under 50 ms).
void BM_FillQebGrid(benchmark::State &state)
{
    const QByteArray memory = sampleQebEventMemory();
    HistoryModel model;
    model.setLayout(HistoryLayout::Qeb);
    for (auto _ : state) {
        model.fillGrid(memory, 0);
        benchmark::DoNotOptimize(model.ptrLabel());
    }
}
BENCHMARK(BM_FillQebGrid)->Unit(benchmark::kMillisecond);

// Every row's texts built, as scrolling through all 24575 rows asks for them.
void BM_BuildEveryQebRow(benchmark::State &state)
{
    const QByteArray memory = sampleQebEventMemory();
    HistoryModel model;
    model.setLayout(HistoryLayout::Qeb);
    model.fillGrid(memory, 0);
    for (auto _ : state) {
        qsizetype characters = 0;
        for (int row = 1; row < model.gridRowCount(); ++row)
            characters += model.cell(row, 1).size() + model.cell(row, 2).size();
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_BuildEveryQebRow)->Unit(benchmark::kMillisecond);

// The newest of the 24575 QEB rows, looked for when the history window shows a read.
void BM_FindNewestQebRow(benchmark::State &state)
{
    HistoryModel model;
    model.setLayout(HistoryLayout::Qeb);
    model.fillGrid(sampleQebEventMemory(), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.newestGridRow());
}
BENCHMARK(BM_FindNewestQebRow)->Unit(benchmark::kMillisecond);

// Saving the QEB history file: 24576 row lines, Windows-1250, written (target: under 300 ms).
void BM_SaveQebHistoryFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("historia.txt"));
    HistoryModel model;
    model.setLayout(HistoryLayout::Qeb);
    model.fillGrid(sampleQebEventMemory(), 0);
    for (auto _ : state) {
        const bool saved = writeHistoryFile(path, historyFileBytes(historyFileLines(model, kReadTime)), nullptr);
        if (!saved)
            state.SkipWithError("history file not written");
    }
}
BENCHMARK(BM_SaveQebHistoryFile)->Unit(benchmark::kMillisecond);

// The standard ring: fill and sort, as loading a combined binary file does.
void BM_FillAndSortStandardRing(benchmark::State &state)
{
    const SampleEventRing ring = sampleStandardEventRing();
    HistoryModel model;
    for (auto _ : state) {
        model.showFileHistory(ring.bytes, ring.writeIndex, QStringLiteral("obiekt.bCFG"));
        benchmark::DoNotOptimize(model.cell(200, 1));
    }
}
BENCHMARK(BM_FillAndSortStandardRing)->Unit(benchmark::kMicrosecond);

}  // namespace
