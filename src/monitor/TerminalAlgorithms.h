#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kavdex {

// The AT terminal's small tools, on text as the user typed it.

// "*" and the XOR of every byte as two upper-case hex digits ("GPGGA" gives "*56").
[[nodiscard]] QString nmeaChecksum(const QString &text);
// "0x41 0x42 " for "AB": every byte (Windows-1250) with a space after it.
[[nodiscard]] QString textToHex(const QString &text);
// The byte field: decimal, or hex after "0x" or "$"; what does not read is 0.
[[nodiscard]] quint8 byteFieldValue(const QString &text);
[[nodiscard]] QString byteSentText(quint8 byte);

// Search in the copy memo that continues after the last hit and starts again at the top
// after a miss. Letters compare without case.
class TerminalSearch {
public:
    struct Hit {
        qsizetype start;
        qsizetype length;
    };
    [[nodiscard]] std::optional<Hit> find(const QString &memoText, const QString &needle);
    void reset() { position_ = 0; }
    [[nodiscard]] qsizetype position() const { return position_; }

private:
    qsizetype position_ = 0;
};

// The terminal's log memo: emptied when it would hold more than 5000 lines, and trimmed
// from the top to about one screen before the monitor appends its log.
class TerminalLogMemo {
public:
    static constexpr int kLimit = 5000;

    // False when the line made the memo overflow and everything went.
    bool add(const QString &line);
    // Lines dropped from the top so that at most maxLines stay.
    int trimTo(int maxLines);
    void clear() { lines_.clear(); }
    [[nodiscard]] const QStringList &lines() const { return lines_; }

private:
    QStringList lines_;
};

// Lines that fit the memo: its height in pixels over twice the font's point size, plus 10.
[[nodiscard]] int logMemoKeepLines(int heightPixels, int fontPoints);

}  // namespace kavdex
