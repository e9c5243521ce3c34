/*
 * Pins the action table: the framed and byte-stream transfer plans per action and memory layout,
 * row order, the flags saying what each action needs first, and the block size reported for
 * actions without a plan.
 */
#include "link/LinkActionTable.h"

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// The plans as the module's documentation lists them, page numbers and sizes written out, so
// that a slip in the memory map the table derives them from shows here.
struct PlanCase {
    LinkAction action;
    bool qeb;
    quint8 command;
    quint8 parameter;
    int firstPage;
    int endPage;
    int pageSize;
    quint8 streamCommand;
    int streamBytes;
    TransferBuffer buffer;
};

class TransferPlans : public testing::TestWithParam<PlanCase> {};

// Both plans of an action must agree on direction, and the block size reported must equal the
// byte-stream byte count.
TEST_P(TransferPlans, FollowTheModulesMemory)
{
    const PlanCase &c = GetParam();
    const std::optional<TransferPlan> plan = transferPlan(c.action, c.qeb);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->framed.command, c.command);
    EXPECT_EQ(plan->framed.parameter, c.parameter);
    EXPECT_EQ(plan->framed.firstPage, c.firstPage);
    EXPECT_EQ(plan->framed.endPage, c.endPage);
    EXPECT_EQ(plan->framed.pageSize, c.pageSize);
    EXPECT_EQ(plan->byteStream.command, c.streamCommand);
    EXPECT_EQ(plan->byteStream.byteCount, c.streamBytes);
    EXPECT_EQ(plan->byteStream.writes, plan->framed.writes());
    EXPECT_EQ(plan->buffer, c.buffer);
    EXPECT_EQ(linkActionBlockSize(c.action, c.qeb), c.streamBytes);
}

using enum LinkAction;
using enum TransferBuffer;

// Only ReadEventBuffer has a distinct qeb plan, moving to pages 256 to 1024 of 512 bytes; the
// phone base rows share pages but differ in command and stream command.
INSTANTIATE_TEST_SUITE_P(
    Actions, TransferPlans,
    testing::Values(PlanCase{WriteConfiguration, false, 0x80, 0x03, 0, 40, 128, 'U', 5120, Image},
                    PlanCase{ReadConfiguration, false, 0x83, 0x03, 0, 40, 128, 0x0F, 5120, Image},
                    PlanCase{ReadEventBuffer, false, 0x83, 0x03, 40, 104, 128, 'f', 8000, Image},
                    PlanCase{ReadEventBuffer, true, 0x83, 0x03, 256, 1024, 512, 'f', 393216, Image},
                    PlanCase{ReadPhoneBase, false, 0x83, 0x03, 512, 766, 128, 'w', 32300, PhoneBase},
                    PlanCase{WritePhoneBase, false, 0x80, 0x03, 512, 766, 128, 0x88, 32300, PhoneBase},
                    PlanCase{ReadInternalMemory, false, 0x85, 0x02, 0, 8, 128, 0x0F, 1024, Image},
                    PlanCase{ReadExternalMemory, false, 0x85, 0x03, 0, 1024, 512, 0x0F, 5120, Image}));

// Rows are indexed by code, so row n must describe action n.
TEST(LinkActionTable, EveryActionHasItsRowInCodeOrder)
{
    for (int code = 0; code < kLinkActionCount; ++code)
        EXPECT_EQ(static_cast<int>(linkActionRow(static_cast<LinkAction>(code)).action), code);
}

TEST(LinkActionTable, WhatEachActionNeedsBeforeItRuns)
{
    std::vector<int> needConfiguration;
    std::vector<int> askPassword;
    std::vector<int> logIn;
    std::vector<int> goOnAfterWrongPassword;
    for (int code = 0; code < kLinkActionCount; ++code) {
        const LinkActionRow &row = linkActionRow(static_cast<LinkAction>(code));
        if (row.needsConfiguration)
            needConfiguration.push_back(code);
        if (row.asksPassword)
            askPassword.push_back(code);
        if (row.operations.logsIn)
            logIn.push_back(code);
        if (row.goesOnAfterWrongPassword)
            goOnAfterWrongPassword.push_back(code);
    }
    // Every action that asks for a password also logs in, and only 12 and 13 carry on after a
    // wrong password.
    EXPECT_EQ(needConfiguration, (std::vector<int>{4, 6, 9}));
    EXPECT_EQ(askPassword, (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(logIn, (std::vector<int>{3, 4, 6, 9, 10, 12, 13}));
    EXPECT_EQ(goOnAfterWrongPassword, (std::vector<int>{12, 13}));
}

// The 5120 reported here equals the configuration stream size.
TEST(LinkActionTable, ActionsWithoutAPlanStillHaveTheWindowsBlockSize)
{
    for (const LinkAction action : {AskFirmware, UploadFirmware, ClearPassword, ReadCounters, WriteCounters}) {
        EXPECT_FALSE(transferPlan(action, false));
        EXPECT_EQ(linkActionBlockSize(action, false), 5120);
    }
}

}  // namespace
