#pragma once

#include <QByteArray>
#include <QString>

namespace kavdex {

class MonitorCore;

// Reads the JSON messages of QEB modules into the monitor grid: one block of cells per
// message type, the trace row of the terminal, and the memory dump.
class JsonStatusParser {
public:
    static constexpr int kDumpBytes = 1024;

    JsonStatusParser();
    void parse(MonitorCore &core, const QString &line);
    // "latitude,longitude" of the last GPS message, for the clipboard.
    [[nodiscard]] const QString &gpsPosition() const { return gpsPosition_; }

private:
    void printMemory(MonitorCore &core, const QString &payload);

    QString gpsPosition_;
    QByteArray dump_;
};

}  // namespace kavdex
