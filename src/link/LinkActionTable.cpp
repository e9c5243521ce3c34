/*
 * Holds one row per LinkAction. Each row gives how the action runs (operation stage and the
 * function for each protocol), its framed page plan and byte stream plan, an optional alternative
 * plan for qeb mode, a block size and the flags that the session checks. Every lookup goes through
 * linkActionRow, which indexes the table by action code.
 */
#include "link/LinkActionTable.h"

#include "base/ModuleMemoryMap.h"
#include "link/ByteStreamProtocol.h"
#include "link/CounterTransfer.h"
#include "link/FirmwareUpload.h"
#include "link/MemoryTransfer.h"
#include "link/ModemSession.h"
#include "link/PasswordClearing.h"
#include "link/Ptl1Protocol.h"

#include <array>

namespace kavdex {
namespace {

using enum LinkAction;
using enum OperationStage;
using enum TransferBuffer;

// The pages of a framed transfer that cover size bytes of the linear memory from offset.
constexpr PagePlan pages(quint8 command, quint8 parameter, int offset, int size, int pageSize)
{
    // The first page is offset / pageSize and the end page is (offset + size) / pageSize: offset
    // 256, size 512 and page 128 give pages 2 to 6.
    return {command, parameter, offset / pageSize, (offset + size) / pageSize, pageSize};
}

// Shared by every memory action: chosen by protocol, with the framed and the byte-stream transfer
// functions.
constexpr LinkOperations kMemoryTransfer{ByProtocol, true, framedMemoryTransfer, byteStreamMemoryTransfer};

// Indexed by the action code. An action without a function here is reported as unavailable.
const std::array<LinkActionRow, kLinkActionCount> kActions{{
    {.action = AskFirmware, .title = "Pytanie o firmware", .operations = {None}, .blockSize = kConfigSize},
    {.action = UploadFirmwareAsk,
     .title = "Wgrywanie nowego firmware",
     .operations = {InLoader, false, nullptr, nullptr, uploadFirmware},
     .blockSize = kConfigSize},
    {.action = UploadFirmware,
     .title = "Wgrywanie nowego firmware",
     .operations = {InLoader, false, nullptr, nullptr, uploadFirmware},
     .blockSize = kConfigSize},
    {.action = WriteConfiguration,
     .title = "Zapis konfiguracji",
     .operations = kMemoryTransfer,
     .plan = TransferPlan{pages(kPtl1WritePage, kPtl1MemoryParameter, kConfigOffset, kConfigSize, kSmallPageSize),
                          {kStreamWriteConfig, kConfigSize, true},
                          Image},
     .asksPassword = true,
     .activatesAfterWrite = true},
    {.action = ReadConfiguration,
     .title = "Odczyt konfiguracji",
     .operations = kMemoryTransfer,
     .plan = TransferPlan{pages(kPtl1ReadPage, kPtl1MemoryParameter, kConfigOffset, kConfigSize, kSmallPageSize),
                          {kStreamReadMemory, kConfigSize, false},
                          Image},
     .needsConfiguration = true,
     .asksPassword = true,
     .configTexts = ConfigTextsShown::AfterRead},
    {.action = ClearPassword,
     .title = "Kasowanie hasła/czyszczenie urzadzenia",
     .operations = {ByProtocol, false, clearPasswordFramed, clearPasswordByteStream},
     .blockSize = kConfigSize},
    {.action = ReadEventBuffer,
     .title = "Odczyt bufora zdarzeń",
     .operations = kMemoryTransfer,
     .plan =
         TransferPlan{pages(kPtl1ReadPage, kPtl1MemoryParameter, kEventRingOffset, kEventRingPagedSize, kSmallPageSize),
                      {kStreamReadEvents, kEventRingSize, false},
                      Image},
     .qebPlan = TransferPlan{pages(kPtl1ReadPage, kPtl1MemoryParameter, kQebEventOffset, kQebEventSize, kLargePageSize),
                             {kStreamReadEvents, kQebEventSize, false},
                             Image},
     .needsConfiguration = true,
     .asksPassword = true},
    {.action = ReadCounters, .operations = {ByteStream, false, nullptr, readCounters}, .blockSize = kConfigSize},
    {.action = WriteCounters, .operations = {ByteStream, false, nullptr, writeCounters}, .blockSize = kConfigSize},
    {.action = ReadPhoneBase,
     .title = "Odczyt bazy telefonów (4000 numerów)",
     .operations = kMemoryTransfer,
     .plan =
         TransferPlan{pages(kPtl1ReadPage, kPtl1MemoryParameter, kPhoneBaseOffset, kPhoneBasePagedSize, kSmallPageSize),
                      {kStreamReadPhones, kPhoneBaseStreamSize, false},
                      PhoneBase},
     .needsConfiguration = true},
    {.action = WritePhoneBase,
     .title = "Zapis bazy telefonów (4000 numerów)",
     .operations = kMemoryTransfer,
     .plan = TransferPlan{pages(kPtl1WritePage, kPtl1MemoryParameter, kPhoneBaseOffset, kPhoneBasePagedSize,
                                kSmallPageSize),
                          {kStreamWritePhones, kPhoneBaseStreamSize, true},
                          PhoneBase}},
    {.action = ModemMode,
     .title = "Tryb modemu...",
     .operations = {Modem, false, nullptr, nullptr, sendSmsThroughModule}},
    {.action = ReadInternalMemory,
     .title = "RiEep",
     .operations = kMemoryTransfer,
     .plan = TransferPlan{pages(kPtl1ReadRawPage, kPtl1InternalParameter, 0, kInternalMemorySize, kSmallPageSize),
                          {kStreamReadMemory, kInternalMemorySize, false},
                          Image},
     .goesOnAfterWrongPassword = true,
     .configTexts = ConfigTextsShown::AfterByteStreamRead},
    // The byte stream has no raw read: it reads the configuration's block from the start.
    {.action = ReadExternalMemory,
     .title = "ReEep",
     .operations = kMemoryTransfer,
     .plan = TransferPlan{pages(kPtl1ReadRawPage, kPtl1MemoryParameter, 0, kExternalMemorySize, kLargePageSize),
                          {kStreamReadMemory, kConfigSize, false},
                          Image},
     .goesOnAfterWrongPassword = true,
     .configTexts = ConfigTextsShown::AfterByteStreamRead},
}};

}  // namespace

bool isValidLinkAction(int code)
{
    return code >= 0 && code < kLinkActionCount;
}

const LinkActionRow &linkActionRow(LinkAction action)
{
    // at() throws for a code outside the table. The assertion, active only in debug builds,
    // catches a row placed out of enum order.
    const LinkActionRow &row = kActions.at(static_cast<size_t>(action));
    Q_ASSERT(row.action == action);
    return row;
}

QString linkActionTitle(LinkAction action)
{
    // The code is validated first, so an invalid one gives an empty title instead of reaching
    // at().
    return isValidLinkAction(static_cast<int>(action)) ? QString::fromUtf8(linkActionRow(action).title) : QString();
}

const LinkOperations &linkOperations(LinkAction action)
{
    return linkActionRow(action).operations;
}

std::optional<TransferPlan> transferPlan(LinkAction action, bool qebMode)
{
    const LinkActionRow &row = linkActionRow(action);
    // The qeb plan is used only when qeb mode is on and the row has one, as ReadEventBuffer does
    // with large pages. Every other case falls back to plan, which may be empty.
    return qebMode && row.qebPlan ? row.qebPlan : row.plan;
}

int linkActionBlockSize(LinkAction action, bool qebMode)
{
    const std::optional<TransferPlan> plan = transferPlan(action, qebMode);
    // A plan's byte stream count wins over blockSize. ReadExternalMemory therefore gives
    // kConfigSize, although its framed pages cover kExternalMemorySize.
    return plan ? plan->byteStream.byteCount : linkActionRow(action).blockSize;
}

}  // namespace kavdex
