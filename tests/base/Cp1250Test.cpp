/*
 * Checks toCp1250 and fromCp1250: the Polish letters encode to fixed codepage bytes and decode
 * back, and each of the 256 byte values survives a decode and re-encode unchanged.
 */
#include "base/Cp1250.h"

#include <gtest/gtest.h>

using namespace kavdex;

TEST(Cp1250, PolishLettersMapToTheirCodepageBytes)
{
    const QByteArray bytes = toCp1250(QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"));
    EXPECT_EQ(bytes, QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"));
    EXPECT_EQ(fromCp1250(bytes), QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"));
}

TEST(Cp1250, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(toCp1250(fromCp1250(all)), all);
}
