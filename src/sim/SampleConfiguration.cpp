#include "sim/SampleConfiguration.h"

#include "config/BuildImage.h"
#include "config/ConfigImage.h"
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"

#include <QDateTime>

namespace kavdex {
namespace {

// The programming stamp of the sample, fixed so that every start builds the same image.
const QDateTime kProgrammedAt(QDate(2024, 5, 14), QTime(9, 30, 0));

// Action codes of the first slot (the entries of the action lists).
constexpr int kSms = 1;
constexpr int kClipThenSms = 4;

struct InputSample {
    const char16_t *alarmPhone;
    const char16_t *alarmText;
    const char16_t *returnText;
    int alarmAction;
    int returnAction;
};

// Inputs 1..4 of an installation that reports to its owner and a guard: each alarm goes out
// to its phone, the end of an alarm to the same phone.
constexpr InputSample kInputs[] = {
    {u"+48601234567", u"ALARM wejscie 1", u"Koniec alarmu 1", kSms, kSms},
    {u"+48601234567", u"Otwarte drzwi", u"Zamkniete drzwi", kSms, kSms},
    {u"+48512345678", u"Brak zasilania", u"Zasilanie wrocilo", kClipThenSms, kSms},
    {u"+48512345678", u"Zalanie", u"Koniec zalania", kClipThenSms, kSms},
};

struct ScheduleSample {
    bool weekly;
    const char16_t *date;  // for a dated row
    int firstDay;          // weekly rows: days firstDay..lastDay (1 = Monday)
    int lastDay;
    const char16_t *from;
    const char16_t *to;
    int action;
};

constexpr ScheduleSample kSchedules[] = {
    {true, u"", 1, 5, u"07:00", u"16:00", 1},
    {true, u"", 6, 6, u"09:00", u"13:00", 1},
    {false, u"2024-12-24", 0, 0, u"14:00", u"23:59", 2},
};

QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

bool hasServer(EditorFamily family)
{
    return family == EditorFamily::Varno || family == EditorFamily::Telmo;
}

void fillInputs(EditorModel &m, EditorFamily family)
{
    int row = 0;
    for (const InputSample &input : kInputs) {
        ++row;
        // The Darso module has one alarm phone, in the first row only.
        const bool darso = family == EditorFamily::Darso;
        if (!darso || row == 1)
            m.setText(m.id(QStringLiteral("AlarmPhone"), row), text(input.alarmPhone));
        // Input 1's return takes its alarm values; the Darso module keeps no return phones and
        // reports by SMS only.
        if (!darso && row > 1)
            m.setText(m.id(QStringLiteral("ReturnPhone"), row), text(input.alarmPhone));
        showActionCode(m, m.id(QStringLiteral("AlarmAction"), row, 1), darso ? kSms : input.alarmAction);
        if (row > 1)
            showActionCode(m, m.id(QStringLiteral("ReturnAction"), row, 1), input.returnAction);
        m.setText(m.id(QStringLiteral("AlarmText"), row), text(input.alarmText));
        m.setText(m.id(QStringLiteral("ReturnText"), row), text(input.returnText));
    }
}

void fillSchedules(EditorModel &m)
{
    int row = 0;
    for (const ScheduleSample &schedule : kSchedules) {
        ++row;
        m.setChecked(m.id(QStringLiteral("SchMode"), row), schedule.weekly);
        if (schedule.weekly) {
            for (int day = schedule.firstDay; day <= schedule.lastDay; ++day)
                m.setChecked(m.id(QStringLiteral("SchDay"), row, day), true);
        } else {
            m.setText(m.id(QStringLiteral("SchDate"), row), text(schedule.date));
        }
        m.setText(m.id(QStringLiteral("SchTime1"), row), text(schedule.from));
        m.setText(m.id(QStringLiteral("SchTime2"), row), text(schedule.to));
        m.setItemIndex(m.id(QStringLiteral("SchAction"), row), schedule.action);
    }
}

}  // namespace

QByteArray sampleConfiguration(EditorFamily family)
{
    EditorModel m;
    QByteArray phoneBase;
    applyFamily(m, family);
    loadDefaults(m, phoneBase);
    m.setConfigName(QStringLiteral("magazyn.orv"));
    m.setText(m.id(QStringLiteral("fOBJECT")),
              family == EditorFamily::Darso ? QStringLiteral("123") : QStringLiteral("1234"));
    m.setText(m.id(QStringLiteral("fOBJECT_NAME")), QStringLiteral("Magazyn, ul. Polna 12, Kraków"));
    m.setText(m.id(QStringLiteral("fSecurityPhone1")), QStringLiteral("+48601234567"));
    m.setText(m.id(QStringLiteral("fSecurityPhone2")), QStringLiteral("+48512345678"));
    m.setText(m.id(QStringLiteral("PrivPhone"), 1), QStringLiteral("+48601234567"));
    m.setText(m.id(QStringLiteral("PrivPhone"), 2), QStringLiteral("+48698765432"));
    fillInputs(m, family);
    if (hasServer(family)) {
        m.setChecked(m.id(QStringLiteral("fUSE_GPRS")), true);
        m.setText(m.id(QStringLiteral("fSERVER")), QStringLiteral("monitoring.example.pl"));
        m.setText(m.id(QStringLiteral("fPORT")), QStringLiteral("9000"));
        m.setText(m.id(QStringLiteral("fAPN")), QStringLiteral("internet"));
    }
    fillSchedules(m);
    ConfigImage image;
    buildImage(m, image, kProgrammedAt);
    return image.configBytes();
}

}  // namespace kavdex
