/*
 * Maps each link action to how its data moves: a paged plan for framed firmware, a block plan for
 * byte-stream firmware, and the buffer it fills or sends. transferPlan scans one fixed table, and
 * only the event-buffer read has two rows, chosen by the QEB flag.
 */
#include "link/TransferPlans.h"

#include "link/ByteStreamProtocol.h"

#include <array>

namespace kavdex {
namespace {

struct PlanRow {
    LinkAction action;
    bool qeb;  // rows of the event buffer differ by family; the others ignore this column
    TransferPlan plan;
};

using enum LinkAction;
using enum TransferBuffer;

// Page count times page size equals the byte-stream size in several rows: configuration 40 × 128 =
// 5120, QEB events (1024 − 256) × 512 = 393216.
const std::array<PlanRow, 8> kPlans{{
    {WriteConfiguration, false, {{kPtl1WritePage, kPtl1MemoryParameter, 0, 40, 128}, {kStreamWriteConfig, 5120, true}, Image}},
    {ReadConfiguration, false, {{kPtl1ReadPage, kPtl1MemoryParameter, 0, 40, 128}, {kStreamReadMemory, 5120, false}, Image}},
    {ReadInternalMemory, false, {{kPtl1ReadRawPage, kPtl1InternalParameter, 0, 8, 128}, {kStreamReadMemory, 1024, false}, Image}},
    {ReadExternalMemory, false, {{kPtl1ReadRawPage, kPtl1MemoryParameter, 0, 1024, 512}, {kStreamReadMemory, 5120, false}, Image}},
    {ReadEventBuffer, false, {{kPtl1ReadPage, kPtl1MemoryParameter, 40, 104, 128}, {kStreamReadEvents, 8000, false}, Image}},
    {ReadEventBuffer, true, {{kPtl1ReadPage, kPtl1MemoryParameter, 256, 1024, 512}, {kStreamReadEvents, 393216, false}, Image}},
    {ReadPhoneBase, false, {{kPtl1ReadPage, kPtl1MemoryParameter, 512, 766, 128}, {kStreamReadPhones, 32300, false}, PhoneBase}},
    {WritePhoneBase, false, {{kPtl1WritePage, kPtl1MemoryParameter, 512, 766, 128}, {kStreamWritePhones, 32300, true}, PhoneBase}},
}};

}  // namespace

std::optional<TransferPlan> transferPlan(LinkAction action, bool qebMode)
{
    for (const PlanRow &row : kPlans) {
        // Other actions take their first row whatever its qeb column holds; an action absent from
        // the table falls through to nullopt.
        if (row.action == action && (action != ReadEventBuffer || row.qeb == qebMode))
            return row.plan;
    }
    return std::nullopt;
}

}  // namespace kavdex
