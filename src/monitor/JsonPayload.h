#pragma once

#include <QString>

namespace kavdex {

// The hexadecimal payload of a JSON message: byte k is the character pair 2k, 2k+1.
class JsonPayload {
public:
    explicit JsonPayload(QString text) : text_(std::move(text)) {}

    // The byte's value, or -1 when its pair is missing or not hex.
    [[nodiscard]] int dec(int k) const;
    // The pair copied as it stands.
    [[nodiscard]] QString hex(int k) const { return text_.mid(2 * k, 2); }
    // Bytes k (low) and k+1 (high); -1 when either does not read.
    [[nodiscard]] int le16(int k) const;
    [[nodiscard]] QString decText(int k) const { return QString::number(dec(k)); }
    [[nodiscard]] QString le16Text(int k) const { return QString::number(le16(k)); }
    [[nodiscard]] const QString &text() const { return text_; }

private:
    QString text_;
};

}  // namespace kavdex
