#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kavdex {

// The fields of an "AT+ORVS=" status snapshot. Fields are separated by ";" and also end
// at a blank; a field in double quotes is taken without them.
class StatusFields {
public:
    explicit StatusFields(QStringView text);

    [[nodiscard]] bool exists(int index) const { return index >= 0 && index < fields_.size(); }
    [[nodiscard]] QString text(int index) const { return fields_.value(index); }
    // The field read as hexadecimal, or nothing when it is missing or not hex.
    [[nodiscard]] std::optional<qint64> number(int index) const;
    // The first field that starts with prefix, or nothing.
    [[nodiscard]] std::optional<QString> startingWith(QStringView prefix) const;
    [[nodiscard]] qsizetype size() const { return fields_.size(); }

private:
    QStringList fields_;
};

}  // namespace kavdex
