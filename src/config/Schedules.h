#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace kavdex {

class ConfigImage;
class EditorModel;

inline constexpr const char *kEmptyScheduleDate = "20  -  -  ";
inline constexpr const char *kEmptyScheduleTime = "  :  ";
inline constexpr const char *kWholeDayStart = "00:00";
inline constexpr const char *kWholeDayEnd = "24:00";

// One schedule row of the editor.
struct ScheduleRow {
    bool weekly = true;
    std::array<bool, 7> days{};  // Monday .. Sunday
    QString date = QString::fromLatin1(kEmptyScheduleDate);
    QString start = QString::fromLatin1(kEmptyScheduleTime);
    QString end = QString::fromLatin1(kEmptyScheduleTime);
    int action = 0;
};

// The check's rules for one row: an invalid date or time goes back to its
// empty text ("24:00" stays), an action outside the list becomes 0.
[[nodiscard]] bool isValidScheduleDate(const QString &text);
[[nodiscard]] bool isValidScheduleTime(const QString &text);
// What a schedule field may hold once typed: a valid value, the empty text, or "24:00" for a
// time. Anything else is refused where it is typed, not left for the check to blank.
[[nodiscard]] bool isAcceptedScheduleTime(const QString &text);
[[nodiscard]] bool isAcceptedScheduleDate(const QString &text);
void checkScheduleRow(ScheduleRow &row);

// The 8-byte ScheduleRecord of a row and back.
[[nodiscard]] QByteArray encodeSchedule(const ScheduleRow &row);
[[nodiscard]] ScheduleRow decodeSchedule(QByteArrayView record);

// The model's row r (1..27). Setting a row sets its mode without the check.
[[nodiscard]] ScheduleRow scheduleRow(const EditorModel &model, int row);
void setScheduleRow(EditorModel &model, int row, const ScheduleRow &values);
void setScheduleMode(EditorModel &model, int row, bool weekly);
// "<" (weekly) and " >" (date mode): visibility of the day boxes and the
// date field, the mode box, then the check.
void switchScheduleRow(EditorModel &model, int row, bool weekly);

// The check (`ButtonSchCheck`) over all 27 rows.
void checkSchedules(EditorModel &model);
// BuildImage's records at 4802 with two log lines per row; 5018..5025 stay 0.
void writeSchedules(EditorModel &model, ConfigImage &image);
// ShowImage's rows from the records, with their log lines.
void showSchedules(EditorModel &model, const ConfigImage &image);

void installScheduleButtons(EditorModel &model);

}  // namespace kavdex
