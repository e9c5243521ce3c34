/*
 * Keeps the samples in arrival order and bumps the revision on each change, so that the chart
 * redraws only when needed.
 */
#include "monitor/HealthHistory.h"

namespace kavdex {

void HealthHistory::add(const Sample &sample)
{
    samples_.push_back(sample);
    while (!samples_.empty() && samples_.front().atMs < sample.atMs - kSpanMs)
        samples_.pop_front();
    ++revision_;
}

void HealthHistory::clear()
{
    samples_.clear();
    ++revision_;
}

}  // namespace kavdex
