/*
 * Turns the module identification read from its loader into display text: versions, yes/no flags
 * and the production month.
 */
#include "link/DeviceInfo.h"

#include "base/Cp1250.h"

#include <QDateTime>

#include <array>

namespace kavdex {
namespace {

// The month abbreviations of the Polish locale, in which the program's users read dates.
constexpr std::array<const char *, 12> kMonthAbbreviations{"sty", "lut", "mar", "kwi", "maj", "cze",
                                                           "lip", "sie", "wrz", "paź", "lis", "gru"};

QString twoDigits(int number)
{
    // Pads to two digits without cutting longer numbers: 7 gives 07, 123 stays 123 and -1 stays
    // -1.
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

bool isKnown(const DeviceVersion &version)
{
    // A version counts as known only when none of its three parts is negative.
    return version.major >= 0 && version.minor >= 0 && version.build >= 0;
}

}  // namespace

QString versionText(const DeviceVersion &version)
{
    return twoDigits(version.major) + QLatin1Char('.') + twoDigits(version.minor) + QStringLiteral(" f")
           + twoDigits(version.build);
}

QString firmwareVersionText(const DeviceVersion &version)
{
    return isKnown(version) ? versionText(version) : QStringLiteral("?");
}

QString loaderVersionText(const DeviceVersion &version)
{
    QString text = firmwareVersionText(version);
    // Example: major 10 appends [A], since 10 + 55 is the code of A; major 12 appends [C].
    if (isKnown(version) && version.major > 9)
        text += QStringLiteral(" [") + QChar(version.major + kVersionLetterOffset) + QLatin1Char(']');
    return text;
}

QString flagText(char flag)
{
    if (flag == kFlagYes)
        return QStringLiteral("TAK");
    if (flag == kFlagNo)
        return QStringLiteral("NIE");
    return fromCp1250(QByteArrayView(&flag, 1));
}

QString productionDateText(quint32 secondsSince1970)
{
    // The date is taken in UTC, so the month does not shift with the local zone; 0 seconds gives
    // 1970-sty.
    const QDate date = QDateTime::fromSecsSinceEpoch(secondsSince1970, Qt::UTC).date();
    return QString::number(date.year()).rightJustified(4, QLatin1Char('0')) + QLatin1Char('-')
           + QString::fromUtf8(kMonthAbbreviations.at(static_cast<size_t>(date.month() - 1)));
}

}  // namespace kavdex
