#pragma once

#include "monitor/HistoryColumns.h"
#include "monitor/HistoryModel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace kavdex {

struct DeviceInfo;

[[nodiscard]] constexpr HistoryLayout historyLayoutFor(bool qebMode)
{
    return qebMode ? HistoryLayout::Qeb : HistoryLayout::Standard;
}

// What a successful event-buffer read hands to the history: the memory as it arrived, the
// ring's write index the communication window keeps, and the module's firmware and serial number.
[[nodiscard]] EventBufferRead deviceEventBufferRead(QByteArrayView buffer, int writeIndex, const DeviceInfo &device);

// The history text file as "&Zapisz do pliku" writes it, built without a window: after a
// read from a module...
[[nodiscard]] QByteArray historyFileOfRead(HistoryLayout layout, const EventBufferRead &read,
                                           const QDateTime &readTime);
// ...and after opening a combined binary configuration file: date order, firmware "?", the
// file's name as serial number.
[[nodiscard]] QByteArray historyFileOfConfigFile(HistoryLayout layout, QByteArrayView history, int writeIndex,
                                                 const QString &configName, const QDateTime &readTime);

}  // namespace kavdex
