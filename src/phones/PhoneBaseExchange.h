#pragma once

#include "phones/PhoneTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kavdex {

// "!!! Znaleziono <count> bledow w numerach - operacja przerwana !!!"
[[nodiscard]] QString phoneErrorReport(int errorCount);

// Shows an image just read from the module in the table: a faulty image is shown but not
// checked. Returns the message for the user, empty when all is well.
[[nodiscard]] QString takePhoneBaseRead(QByteArrayView image, PhoneTable &table);

struct PhoneWritePreparation {
    bool ready = false;  // the image holds the table and may be sent
    QString message;     // for the user when not ready
};

// Checks the numbers and, only when every row passes and every character can be stored,
// writes the table into the image. A refused write leaves the image as it was.
[[nodiscard]] PhoneWritePreparation preparePhoneBaseWrite(PhoneTable &table, QByteArray &image);

// Every row that would be refused, as "row N (number): reason" lines (1-based rows).
[[nodiscard]] QStringList phoneRowProblems(const PhoneTable &table);

}  // namespace kavdex
