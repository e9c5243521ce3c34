/*
 * Looks up a module serial in a pasted list of object lines and builds the service-log lines, plus
 * an object number and a pin where they apply. An 8-character serial gives its last four
 * characters as the object and matches the first non-empty line ending in the serial's last five
 * characters. A 14-character serial matches the first non-empty line that contains it whole. Any
 * other length matches nothing. On a match, the pin is cut from a fixed place near the end of the
 * line.
 */
#include "tools/ObjectLookup.h"

namespace kavdex {

namespace {

constexpr int kShortSerial = 8;
constexpr int kLongSerial = 14;
constexpr int kObjectDigits = 4;
constexpr int kMatchedTail = 5;
constexpr int kPinFromEnd = 10;
constexpr int kPinLength = 4;

}  // namespace

bool startsObjectLookup(const QString &serial)
{
    return serial.size() == kShortSerial || serial.size() == kLongSerial;
}

ObjectLookupResult lookUpObject(const QString &serial, const QStringList &objectList)
{
    ObjectLookupResult result;
    result.log = {QStringLiteral("========================================="), serial,
                  QStringLiteral("Szukam obiektu...")};
    std::optional<QString> found;
    // The object is set before the search, so it comes back even when no line matches. For
    // example, "12345678" gives object "5678" and needs a line ending in "45678".
    if (serial.size() == kShortSerial) {
        result.object = serial.right(kObjectDigits);
        for (const QString &line : objectList) {
            if (!line.isEmpty() && line.right(kMatchedTail) == serial.right(kMatchedTail)) {
                found = line;
                break;
            }
        }
    } else if (serial.size() == kLongSerial) {
        for (const QString &line : objectList) {
            if (!line.isEmpty() && line.contains(serial)) {
                found = line;
                break;
            }
        }
    }
    if (found) {
        result.log.append(*found);
        // For a 20-character line, start is 10 and the pin is characters 10 to 13. A line under
        // ten characters is read from position 0, and mid returns fewer than four characters when
        // fewer remain.
        const qsizetype start = std::max<qsizetype>(0, found->size() - kPinFromEnd);
        result.pin = found->mid(start, kPinLength);
    } else {
        // In every case the log ends with exactly one result line after the header and the serial.
        result.log.append(QStringLiteral("NIE ZNALEZIONO !!!!"));
    }
    return result;
}

}  // namespace kavdex
