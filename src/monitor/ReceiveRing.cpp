#include "monitor/ReceiveRing.h"

#include "monitor/MonitorHex.h"

#include <algorithm>
#include <cstring>

namespace kavdex {

namespace {

constexpr char kCr = 0x0D;
constexpr char kLf = 0x0A;

// The first CR or LF in [from, to), or to.
const char *lineEnd(const char *from, const char *to)
{
    const auto *cr = static_cast<const char *>(std::memchr(from, kCr, static_cast<size_t>(to - from)));
    const char *before = cr != nullptr ? cr : to;
    const auto *lf = static_cast<const char *>(std::memchr(from, kLf, static_cast<size_t>(before - from)));
    return lf != nullptr ? lf : before;
}

// Printable runs go in whole; every other byte as "[0x..]".
void appendVisible(QString &text, const char *from, const char *to)
{
    const auto visible = [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code >= 0x20 && code <= 0x7E;
    };
    while (from < to) {
        const char *hidden = std::find_if_not(from, to, visible);
        text += QLatin1String(from, hidden);
        if (hidden == to)
            return;
        text += bracketedByte(static_cast<unsigned char>(*hidden));
        from = hidden + 1;
    }
}

}  // namespace

ReceiveRing::ReceiveRing() : bytes_(kCapacity, 0) {}

void ReceiveRing::append(QByteArrayView bytes)
{
    // Whole runs are copied: the monitor takes the port's bytes by the thousand. Of a chunk
    // longer than the ring only its newest bytes can stay, at the places they would have had.
    const qsizetype total = bytes.size();
    const QByteArrayView kept = total > kCapacity ? bytes.last(kCapacity) : bytes;
    int at = static_cast<int>((write_ + (total - kept.size()) % kCapacity) % kCapacity);
    for (qsizetype done = 0; done < kept.size();) {
        const qsizetype run = std::min<qsizetype>(kept.size() - done, kCapacity - at);
        std::copy_n(kept.data() + done, run, bytes_.begin() + at);
        done += run;
        at = static_cast<int>((at + run) % kCapacity);
    }
    write_ = at;

    // A line that outgrows the ring loses its oldest bytes.
    const qsizetype overflow = total - (kCapacity - pending_);
    if (overflow <= 0) {
        pending_ += static_cast<int>(total);
        return;
    }
    pending_ = kCapacity;
    lineStart_ = static_cast<int>((lineStart_ + overflow % kCapacity) % kCapacity);
    scanned_ = static_cast<int>(std::max<qsizetype>(0, scanned_ - overflow));
}

std::vector<ReceivedLine> ReceiveRing::takeLines(bool showAll)
{
    std::vector<ReceivedLine> lines;
    while (scanned_ < pending_) {
        // The unscanned bytes up to the ring's end or the pending end, in one piece.
        const int at = (lineStart_ + scanned_) % kCapacity;
        const char *from = bytes_.data() + at;
        const char *to = from + std::min(kCapacity - at, pending_ - scanned_);
        const char *end = lineEnd(from, to);
        scanned_ += static_cast<int>(end - from);
        if (end == to)
            continue;

        ReceivedLine line;
        line.terminator = *end;
        line.text.reserve(scanned_ + 8);
        const int firstPart = std::min(scanned_, kCapacity - lineStart_);
        appendVisible(line.text, bytes_.data() + lineStart_, bytes_.data() + lineStart_ + firstPart);
        appendVisible(line.text, bytes_.data(), bytes_.data() + (scanned_ - firstPart));
        if (showAll)
            line.text += bracketedByte(*end);
        if (!line.text.isEmpty())
            lines.push_back(std::move(line));
        lineStart_ = (lineStart_ + scanned_ + 1) % kCapacity;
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
