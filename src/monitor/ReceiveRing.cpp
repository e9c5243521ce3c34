#include "monitor/ReceiveRing.h"

#include "monitor/MonitorHex.h"

namespace kavdex {

namespace {

constexpr char kCr = 0x0D;
constexpr char kLf = 0x0A;

void appendVisible(QString &text, unsigned char byte)
{
    if (byte >= 0x20 && byte <= 0x7E)
        text += QLatin1Char(static_cast<char>(byte));
    else
        text += bracketedByte(byte);
}

}  // namespace

ReceiveRing::ReceiveRing() : bytes_(kCapacity, 0) {}

void ReceiveRing::append(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        bytes_[write_] = byte;
        write_ = (write_ + 1) % kCapacity;
        if (pending_ == kCapacity) {
            lineStart_ = (lineStart_ + 1) % kCapacity;
            scanned_ = qMax(0, scanned_ - 1);
        } else {
            ++pending_;
        }
    }
}

std::vector<ReceivedLine> ReceiveRing::takeLines(bool showAll)
{
    std::vector<ReceivedLine> lines;
    while (scanned_ < pending_) {
        const int at = (lineStart_ + scanned_) % kCapacity;
        const char byte = bytes_[at];
        if (byte != kCr && byte != kLf) {
            ++scanned_;
            continue;
        }
        ReceivedLine line;
        line.terminator = byte;
        line.text.reserve(scanned_ + 8);
        for (int i = 0; i < scanned_; ++i)
            appendVisible(line.text, static_cast<unsigned char>(bytes_[(lineStart_ + i) % kCapacity]));
        if (showAll)
            line.text += bracketedByte(byte);
        if (!line.text.isEmpty())
            lines.push_back(std::move(line));
        lineStart_ = (at + 1) % kCapacity;
        pending_ -= scanned_ + 1;
        scanned_ = 0;
    }
    return lines;
}

void ReceiveRing::clear()
{
    write_ = lineStart_ = scanned_ = pending_ = 0;
}

}  // namespace kavdex
