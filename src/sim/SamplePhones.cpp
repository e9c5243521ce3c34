#include "sim/SamplePhones.h"

#include "phones/NumberCheck.h"
#include "phones/PhoneTable.h"

namespace kavdex {
namespace {

// A code with its check character put in: the letter, the check character, seven digits.
QString sampleCode(QChar letter, int serial)
{
    QString code = QString(letter) + u'?' + QStringLiteral("%1").arg(serial, 7, 10, QLatin1Char('0'));
    code[1] = codeCheckCharacter(code);
    return code;
}

}  // namespace

QByteArray samplePhoneBase(int pageBytes)
{
    PhoneTable table;
    for (int n = 0; n < kSamplePhoneNumbers; ++n)
        table.setNumber(n, QString::number(600100000 + n * 137));
    const QChar letters[] = {u'T', u'X', u'L'};
    for (int n = 0; n < kSamplePhoneCodes; ++n) {
        const QString code = sampleCode(letters[n % 3], 1000 + n * 71);
        // Every fourth code carries the three-character prefix of a 12-character code.
        table.setNumber(kSamplePhoneNumbers + n, n % 4 == 3 ? QStringLiteral("987") + code : code);
    }
    table.setWelcomeText(QStringLiteral("Witamy! Twój numer został dodany do sterowania bramą."));
    table.setGoodbyeText(QStringLiteral("Twój numer został usunięty z listy uprawnionych."));
    QByteArray bytes(pageBytes, static_cast<char>(kEmptyEntryByte));
    table.writeToImage(bytes, nullptr);
    return bytes;
}

}  // namespace kavdex
