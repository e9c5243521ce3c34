#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kavdex {

// The diagnostics page's pressure and temperature hold filter (`Button4`):
// a pressure reading of (almost) zero is taken for a sensor fault and the
// last good values are kept instead, up to 150 times in a row.
class HoldFilter {
public:
    static constexpr int kMaxHolds = 150;

    // One press: the memo lines, or nothing when a field is not a number.
    [[nodiscard]] std::optional<QStringList> press(const QString &pressureText, const QString &temperatureText);

    [[nodiscard]] int errorCount() const { return errorCount_; }

private:
    int errorCount_ = 0;
    double oldPressure_ = 0;
    double oldTemperature_ = 0;
};

}  // namespace kavdex
