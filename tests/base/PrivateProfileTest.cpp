/*
 * Tests PrivateProfile, an INI text held as bytes: section and key names match case-insensitively
 * with the first duplicate winning, reads trim, unquote and fall back to defaults, and writes
 * update a key in place or insert it at the end of its section while comments and blank lines
 * stay. Text is Windows-1250 and written lines end in CRLF, which crlf lets the expectations write
 * as \n.
 */
#include "base/PrivateProfile.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

QByteArray crlf(const char *lines)
{
    return QByteArray(lines).replace("\n", "\r\n");
}

}  // namespace

TEST(PrivateProfile, NamesCompareCaseInsensitivelyAndTheFirstDuplicateWins)
{
    // Both "Port" and "port" in one section and a second "[SETTINGS]": only the first of each is
    // used, so the read gives "COM3" trimmed, and sections() and keys() list only the first
    // spelling.
    const auto profile =
        PrivateProfile::fromBytes(crlf("[Settings]\nPort = COM3 \nport=COM9\n[SETTINGS]\nport=COM7\n"));
    EXPECT_EQ(profile.readString(QStringLiteral("settings"), QStringLiteral("PORT"), {}), QStringLiteral("COM3"));
    EXPECT_EQ(profile.sections(), QStringList{QStringLiteral("Settings")});
    EXPECT_EQ(profile.keys(QStringLiteral("SETTINGS")), QStringList{QStringLiteral("Port")});
}

TEST(PrivateProfile, ReadsTrimQuotesAndFallBackToDefaults)
{
    // Bare \n endings parse too. "$1F" reads as hexadecimal, giving 31; "12x" is no number, so the
    // default 5 comes back; an empty value gives an empty string, not the default.
    const auto profile = PrivateProfile::fromBytes("[A]\nq=\"quoted text\"\nn=12\nh=$1F\nbad=12x\nb=0\nempty=\n");
    const QString a = QStringLiteral("A");
    EXPECT_EQ(profile.readString(a, QStringLiteral("q"), {}), QStringLiteral("quoted text"));
    EXPECT_EQ(profile.readString(a, QStringLiteral("missing"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    EXPECT_EQ(profile.readString(a, QStringLiteral("empty"), QStringLiteral("dflt")), QString());
    EXPECT_EQ(profile.readInteger(a, QStringLiteral("n"), 5), 12);
    EXPECT_EQ(profile.readInteger(a, QStringLiteral("h"), 5), 31);
    EXPECT_EQ(profile.readInteger(a, QStringLiteral("bad"), 5), 5);
    EXPECT_FALSE(profile.readBool(a, QStringLiteral("b"), true));
    EXPECT_TRUE(profile.readBool(a, QStringLiteral("missing"), true));
}

TEST(PrivateProfile, WritesUpdateInPlaceAppendToSectionAndKeepTheRest)
{
    // Writing "one"/"b" updates B in place with its spelling kept, C goes after B and before the
    // blank line, the absent THREE is appended as a new section, and Y goes to the end of TWO.
    auto profile = PrivateProfile::fromBytes(crlf("; kept comment\n[ONE]\nA=1\nB=2\n\n[TWO]\nX=old\n"));
    profile.writeString(QStringLiteral("one"), QStringLiteral("b"), QStringLiteral("20"));
    profile.writeString(QStringLiteral("ONE"), QStringLiteral("C"), QStringLiteral("3"));
    profile.writeInteger(QStringLiteral("THREE"), QStringLiteral("K"), -4);
    profile.writeBool(QStringLiteral("TWO"), QStringLiteral("Y"), true);
    EXPECT_EQ(profile.toBytes(), crlf("; kept comment\n[ONE]\nA=1\nB=20\nC=3\n\n[TWO]\nX=old\nY=1\n[THREE]\nK=-4\n"));
}

// New keys go before a section's trailing blank lines, blank lines inside the
// section stay where they are, and keys written earlier remain updatable.
TEST(PrivateProfile, NewKeysGoBeforeTrailingBlankLinesAndStayAddressable)
{
    // The blank line between A and B is inside the section while " " and the following blank line
    // trail it, so C and D go after B; the later writes to "c" and "a" update in place, and an
    // empty section name appends a "[]" section.
    auto profile = PrivateProfile::fromBytes(crlf("\n[CONFIG]\nA=1\n\nB=2\n \n\n[NEXT]\nZ=9\n"));
    profile.writeString(QStringLiteral("CONFIG"), QStringLiteral("C"), QStringLiteral("3"));
    profile.writeString(QStringLiteral("config"), QStringLiteral("D"), QStringLiteral("4"));
    profile.writeString(QStringLiteral("CONFIG"), QStringLiteral("c"), QStringLiteral("30"));
    profile.writeString(QStringLiteral("CONFIG"), QStringLiteral("a"), QStringLiteral("10"));
    profile.writeString(QString(), QStringLiteral("top"), QStringLiteral("t"));
    EXPECT_EQ(profile.toBytes(), crlf("\n[CONFIG]\nA=10\n\nB=2\nC=30\nD=4\n \n\n[NEXT]\nZ=9\n[]\ntop=t\n"));
    EXPECT_EQ(profile.keys(QStringLiteral("CONFIG")),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_EQ(profile.readString(QStringLiteral("CONFIG"), QStringLiteral("d"), {}), QStringLiteral("4"));
}

TEST(PrivateProfile, LineBreaksInAValueCannotAddKeysOrSections)
{
    auto profile = PrivateProfile::fromBytes(crlf("[S]\nA=1\n"));
    // Each CR and LF becomes a space, so "x\r\n[T]\nB=2" is stored as "x  [T] B=2" with two
    // spaces, and no section T comes into being.
    profile.writeString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("x\r\n[T]\nB=2"));
    EXPECT_EQ(profile.toBytes(), crlf("[S]\nA=x  [T] B=2\n"));
    EXPECT_FALSE(profile.hasSection(QStringLiteral("T")));
}

TEST(PrivateProfile, TextIsWindows1250)
{
    // The input mixes \n and \r\n; toBytes writes every line with CRLF.
    auto profile = PrivateProfile::fromBytes(QByteArray("[S]\nt=\xA3\xF3\x64\xBF\r\n"));
    EXPECT_EQ(profile.readString(QStringLiteral("S"), QStringLiteral("t"), {}), QStringLiteral("Łódż"));
    profile.writeString(QStringLiteral("S"), QStringLiteral("u"), QStringLiteral("ść"));
    EXPECT_EQ(profile.toBytes(), QByteArray("[S]\r\nt=\xA3\xF3\x64\xBF\r\nu=\x9C\xE6\r\n"));
}

TEST(PrivateProfile, SaveReplacesTheFileAndAMissingFileIsNoError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ini"));
    // A missing file loads as an empty profile with existed false and no error, ready to be filled
    // and saved.
    const auto missing = PrivateProfile::load(path);
    EXPECT_FALSE(missing.existed);
    EXPECT_TRUE(missing.error.isEmpty());

    auto profile = missing.profile;
    profile.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    ASSERT_TRUE(profile.save(path));
    const auto reloaded = PrivateProfile::load(path);
    EXPECT_TRUE(reloaded.existed);
    EXPECT_EQ(reloaded.profile.toBytes(), QByteArray("[S]\r\nk=v\r\n"));

    QString error;
    // A target whose directory does not exist makes save return false and fill the error string.
    EXPECT_FALSE(profile.save(dir.filePath(QStringLiteral("no/such/dir/x.ini")), &error));
    EXPECT_FALSE(error.isEmpty());
}
