/*
 * Provides the name table for event codes, built once and shared by reference.
 */
#include "monitor/EventNames.h"

namespace kavdex {

// Callers index it directly by code after checking the code is below kEventNameCount; code 5 gives
// WE 1 - ALARM, 21 gives WE 1 - POWRÓT, and code 0 gives an empty string.
const std::array<QString, kEventNameCount> &EventNames()
{
    // A function-local static, so the strings are built on the first call and every caller gets
    // the same array.
    static const std::array<QString, kEventNameCount> names = {
        QString(),
        QStringLiteral("TEST przyciskiem"),
        QStringLiteral("AC - ALARM"),
        QStringLiteral("Akumulator - ALARM"),
        QStringLiteral("GSM - ALARM"),
        QStringLiteral("WE 1 - ALARM"),
        QStringLiteral("WE 2 - ALARM"),
        QStringLiteral("WE 3 - ALARM"),
        QStringLiteral("WE 4 - ALARM"),
        QStringLiteral("WE 5 - ALARM"),
        QStringLiteral("EX 1 - ALARM"),
        QStringLiteral("EX 2 - ALARM"),
        QStringLiteral("EX 3 - ALARM"),
        QStringLiteral("EX 4 - ALARM"),
        QStringLiteral("EX 5 - ALARM"),
        QStringLiteral("EX 6 - ALARM"),
        QStringLiteral("WE 12 - ALARM"),
        QStringLiteral("TEST Automatyczny"),
        QStringLiteral("AC - POWRÓT"),
        QStringLiteral("Akumulator - POWRÓT"),
        QStringLiteral("GSM - POWRÓT"),
        QStringLiteral("WE 1 - POWRÓT"),
        QStringLiteral("WE 2 - POWRÓT"),
        QStringLiteral("WE 3 - POWRÓT"),
        QStringLiteral("WE 4 - POWRÓT"),
        QStringLiteral("WE 5 - POWRÓT"),
        QStringLiteral("EX 1 - POWRÓT"),
        QStringLiteral("EX 2 - POWRÓT"),
        QStringLiteral("EX 3 - POWRÓT"),
        QStringLiteral("EX 4 - POWRÓT"),
        QStringLiteral("EX 5 - POWRÓT"),
        QStringLiteral("EX 6 - POWRÓT"),
        QStringLiteral("WE 12 - POWRÓT"),
    };
    return names;
}

}  // namespace kavdex
