#include "base/PrivateProfile.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

using namespace kavdex;

// Saving over a configuration file from another version: its [CONFIG] section
// ends in blank lines and lacks every key that is written, so each write adds a
// key before those blank lines.
void BM_NewKeysIntoSectionEndingInBlankLines(benchmark::State &state)
{
    const int keyCount = static_cast<int>(state.range(0));
    const PrivateProfile original = PrivateProfile::fromBytes(
        "[INFO]\r\nORIGINAL_FILE_NAME=old.orv\r\n\r\n[CONFIG]\r\nOLD_KEY=1\r\n\r\n\r\n[OTHER]\r\nX=1\r\n");
    QStringList keys;
    for (int i = 0; i < keyCount; ++i)
        keys.append(QStringLiteral("Control%1.Text").arg(i));
    const QString section = QStringLiteral("CONFIG");
    const QString value = QStringLiteral("value");
    for (auto _ : state) {
        PrivateProfile profile = original;
        for (const QString &key : keys)
            profile.writeString(section, key, value);
        benchmark::DoNotOptimize(profile.hasKey(section, keys.back()));
    }
}
BENCHMARK(BM_NewKeysIntoSectionEndingInBlankLines)->Arg(850)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
