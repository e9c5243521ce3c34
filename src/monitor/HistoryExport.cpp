/*
 * Builds the history text file without a window. Each function fills a local HistoryModel exactly
 * as the monitor fills its own, then passes it to historyFileLines and historyFileBytes, so the
 * file matches what the grid would show.
 */
#include "monitor/HistoryExport.h"

#include "link/DeviceInfo.h"
#include "monitor/HistoryFile.h"

namespace kavdex {

EventBufferRead deviceEventBufferRead(QByteArrayView buffer, int writeIndex, const DeviceInfo &device)
{
    EventBufferRead read;
    // toByteArray copies the bytes, so the read stays valid after the caller's buffer is gone.
    read.buffer = buffer.toByteArray();
    read.writeIndex = writeIndex;
    read.firmwareMajor = device.firmwareVersion.major;
    read.firmwareMinor = device.firmwareVersion.minor;
    read.firmwareBuild = device.firmwareVersion.build;
    read.serialNumber = device.serialNumber;
    return read;
}

QByteArray historyFileOfRead(HistoryLayout layout, const EventBufferRead &read, const QDateTime &readTime)
{
    HistoryModel model;
    // The layout is set before the contents, because setLayout with a different layout resets
    // everything already shown.
    model.setLayout(layout);
    model.showRead(read);
    return historyFileBytes(historyFileLines(model, readTime));
}

QByteArray historyFileOfConfigFile(HistoryLayout layout, QByteArrayView history, int writeIndex,
                                   const QString &configName, const QDateTime &readTime)
{
    HistoryModel model;
    model.setLayout(layout);
    model.showFileHistory(history, writeIndex, configName);
    return historyFileBytes(historyFileLines(model, readTime));
}

}  // namespace kavdex
