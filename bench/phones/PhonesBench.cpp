#include "phones/PhoneImport.h"
#include "phones/PhoneTable.h"

#include <benchmark/benchmark.h>

using namespace kavdex;

namespace {

// A full table as a busy module holds it: numbers, codes and a few with separators.
PhoneTable fullTable()
{
    PhoneTable table;
    for (int n = 0; n < PhoneTable::rowCount(); ++n) {
        switch (n % 4) {
        case 0:
            table.setNumber(n, QStringLiteral("T77654321"));
            break;
        case 1:
            table.setNumber(n, QStringLiteral("987T77654321"));
            break;
        default:
            table.setNumber(n, QString::number(600000000 + n));
        }
    }
    return table;
}

// The number check runs on every key release in the table (target: at most 1 ms).
void BM_CheckNumbers4000Rows(benchmark::State &state)
{
    PhoneTable table = fullTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.checkNumbers());
}
BENCHMARK(BM_CheckNumbers4000Rows)->Unit(benchmark::kMicrosecond);

// Pasted text as it comes from address books and e-mails: numbers with separators, some
// lines without one.
QString pastedLines(int count)
{
    QString text;
    text.reserve(count * 24);
    for (int n = 0; n < count; ++n) {
        switch (n % 5) {
        case 0:
            text += QStringLiteral("+48 %1-%2-%3\n").arg(600 + n % 300).arg(n % 1000, 3, 10, QLatin1Char('0')).arg(321);
            break;
        case 1:
            text += QStringLiteral("tel. 0048%1, fax 22 765 43 21\n").arg(500000000 + n);
            break;
        case 2:
            text += QStringLiteral("Kowalski Jan\n");
            break;
        case 3:
            text += QStringLiteral("%1\n").arg(600000000 + n);
            break;
        default:
            text += QStringLiteral("12345678\n");
        }
    }
    return text;
}

// The three passes over a pasted list (target: 100 000 lines in at most 0.5 s, and ten
// times the lines in at most twelve times the time).
void BM_ImportAnalysis(benchmark::State &state)
{
    const QString text = pastedLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PhoneImport import;
        import.setText(text);
        import.analyse();
        benchmark::DoNotOptimize(import.lineCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ImportAnalysis)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
