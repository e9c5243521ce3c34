/*
 * Builds the window caption, status bar panels and service log lines from the values passed in,
 * keeping no state.
 */
#include "app/ShellTexts.h"

namespace kavdex {

QString windowCaption(const QString &banner, const QString &configDir, const QString &configName)
{
    // No separator is added between configDir and configName; they are joined as given.
    return banner + QStringLiteral(" - [ ") + configDir + configName + QStringLiteral(" ]");
}

QString captionUpToFirstBracket(const QString &caption)
{
    const qsizetype bracket = caption.indexOf(u']');
    // Without a "]" the result is empty; "A - [ x.orv ] B" gives "A - [ x.orv ]".
    return bracket < 0 ? QString() : caption.left(bracket + 1);
}

QString statusTimeText(const QTime &now)
{
    return now.toString(QStringLiteral("HH:mm:ss"));
}

QString statusPortText(const QString &portName, int baudRate, bool reverseReset)
{
    // E.g. "Port: COM1 @9600 bps/R" when reverse reset is on.
    QString text =
        QStringLiteral("Port: ") + portName + QStringLiteral(" @") + QString::number(baudRate) + QStringLiteral(" bps");
    if (reverseReset)
        text += QStringLiteral("/R");
    return text;
}

QString statusFamilyText(const QString &familyCaption)
{
    return QStringLiteral("Wybrano: ") + familyCaption;
}

QString serviceLogLine(const QTime &now, const QString &text)
{
    return now.toString(QStringLiteral("HH:mm:ss ")) + text;
}

}  // namespace kavdex
