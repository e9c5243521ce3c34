#pragma once

#include <QtGlobal>

#include <array>
#include <cmath>
#include <deque>

namespace kavdex {

// The module's health over the last minutes, from its status snapshots: the GSM level and
// the supply voltages, for the monitor's chart.
class HealthHistory {
public:
    enum Series { Csq, Ac, Accu, Analog3, Analog4, SeriesCount };
    static constexpr qint64 kSpanMs = 10 * 60 * 1000;

    struct Sample {
        qint64 atMs = 0;
        // NaN where the snapshot's field did not read.
        std::array<double, SeriesCount> values{NAN, NAN, NAN, NAN, NAN};
    };

    // Samples older than the span before this one are dropped.
    void add(const Sample &sample);
    [[nodiscard]] const std::deque<Sample> &samples() const { return samples_; }
    [[nodiscard]] qint64 revision() const { return revision_; }
    void clear();

private:
    std::deque<Sample> samples_;
    qint64 revision_ = 0;
};

}  // namespace kavdex
