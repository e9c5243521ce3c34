#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace kavdex {

// One line of the module's status output as the monitor shows it.
struct ReceivedLine {
    QString text;        // visible text: bytes outside 0x20..0x7E as "[0x..]"
    int terminator = 0;  // 13 or 10
};

// The monitor's receive buffer: bytes wait here until a CR or LF completes their line.
class ReceiveRing {
public:
    static constexpr int kCapacity = 100000;

    ReceiveRing();

    // A line that outgrows the ring loses its oldest bytes rather than the bytes of
    // the lines after it.
    void append(QByteArrayView bytes);
    // Completed non-empty lines since the last call; with showAll every line also shows
    // its terminator, so a CR LF pair gives a second line "[0x0A]".
    [[nodiscard]] std::vector<ReceivedLine> takeLines(bool showAll);
    // Bytes of the line not yet ended.
    [[nodiscard]] int pendingBytes() const { return pending_; }
    void clear();

private:
    std::vector<char> bytes_;
    int write_ = 0;      // next slot to fill
    int lineStart_ = 0;  // first byte of the line being assembled
    int scanned_ = 0;    // bytes after lineStart_ already known not to end a line
    int pending_ = 0;    // bytes from lineStart_ to write_
};

}  // namespace kavdex
