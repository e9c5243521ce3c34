/*
 * Filters pressure and temperature readings: a pressure below 0.01 is replaced by the last good
 * pair for up to kMaxHolds consecutive readings. Each call returns report lines with the shown and
 * the held values.
 */
#include "app/HoldFilter.h"

namespace kavdex {

namespace {

constexpr double kLowestGoodPressure = 0.01;

QString general(double value)
{
    return QString::number(value, 'g', 15);
}

}  // namespace

std::optional<QStringList> HoldFilter::press(const QString &pressureText, const QString &temperatureText)
{
    bool pressureOk = false;
    bool temperatureOk = false;
    double pressure = pressureText.trimmed().toDouble(&pressureOk);
    double temperature = temperatureText.trimmed().toDouble(&temperatureOk);
    if (!pressureOk || !temperatureOk)
        return std::nullopt;
    // A negative pressure is clamped to 0, so it counts as a low reading.
    if (pressure < 0)
        pressure = 0;
    // Once errorCount_ reaches kMaxHolds, the next low reading takes the else branch: it is
    // accepted, resets the count and becomes the held pair.
    if (pressure < kLowestGoodPressure && errorCount_ < kMaxHolds) {
        ++errorCount_;
        pressure = oldPressure_;
        temperature = oldTemperature_;
    } else {
        errorCount_ = 0;
        oldPressure_ = pressure;
        oldTemperature_ = temperature;
    }
    return QStringList{
        QStringLiteral("=================================="),
        QStringLiteral("error cnt : ") + QString::number(errorCount_),
        QStringLiteral("pressure : ") + general(pressure),
        QStringLiteral("temperature : ") + general(temperature),
        QStringLiteral("Oldpressure : ") + general(oldPressure_),
        QStringLiteral("Oldtemperature : ") + general(oldTemperature_),
    };
}

}  // namespace kavdex
