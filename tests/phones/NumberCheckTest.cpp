/*
 * Checks the verdict checkNumber gives on codes and on plain numbers, and the reason text
 * numberCheckReason builds from a verdict. Codes are 9 or 12 characters long, hold a letter and
 * carry a check character. Numbers made only of digits and separators pass at any length, and so
 * does the empty one.
 */
#include "phones/NumberCheck.h"

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// One table row: the text handed to checkNumber and the verdict it must give.
struct CheckCase {
    const char *number;
    NumberCheck expected;
};

class NumberChecking : public ::testing::TestWithParam<CheckCase> {};

TEST_P(NumberChecking, JudgesTheRow)
{
    // Streaming the number names the failing row in the test output.
    EXPECT_EQ(checkNumber(QString::fromUtf8(GetParam().number)), GetParam().expected) << GetParam().number;
}

INSTANTIATE_TEST_SUITE_P(Codes, NumberChecking,
                         ::testing::Values(CheckCase{"T77654321", NumberCheck::Valid},
                                           // Summing without the 8-bit limit would make 6 the check character here.
                                           CheckCase{"T67654321", NumberCheck::WrongCheckCharacter},
                                           CheckCase{"T87654321", NumberCheck::WrongCheckCharacter},
                                           CheckCase{"987T77654321", NumberCheck::Valid},
                                           CheckCase{"123T87654321", NumberCheck::WrongCheckCharacter},
                                           CheckCase{"X97654321", NumberCheck::Valid},
                                           CheckCase{"LL7654321", NumberCheck::Valid},
                                           CheckCase{"T9876", NumberCheck::WrongCodeLength},
                                           CheckCase{"T7765432100", NumberCheck::WrongCodeLength},
                                           // Other characters are dropped before the check.
                                           CheckCase{"T7-765 4321", NumberCheck::Valid}));

// The length limits of codes do not apply to these: 4, 0 and 20 digits all pass.
INSTANTIATE_TEST_SUITE_P(PlainNumbers, NumberChecking,
                         ::testing::Values(CheckCase{"9876", NumberCheck::Valid}, CheckCase{"", NumberCheck::Valid},
                                           CheckCase{"+48 987 654 321", NumberCheck::Valid},
                                           CheckCase{"12345678901234567890", NumberCheck::Valid}));

}  // namespace

TEST(NumberCheckReason, NamesWhatIsWrong)
{
    EXPECT_TRUE(numberCheckReason(NumberCheck::Valid, u"T77654321").isEmpty());
    // Positions count from 1 across the whole code, so a 3-character prefix moves the check
    // character from position 2 to position 5.
    EXPECT_EQ(numberCheckReason(NumberCheck::WrongCheckCharacter, u"T87654321"),
              QStringLiteral("wrong check character: character 2 of the code should be 7"));
    EXPECT_EQ(numberCheckReason(NumberCheck::WrongCheckCharacter, u"123T87654321"),
              QStringLiteral("wrong check character: character 5 of the code should be 7"));
    EXPECT_TRUE(numberCheckReason(NumberCheck::WrongCodeLength, u"T9876").contains(QStringLiteral("9 or 12")));
}
