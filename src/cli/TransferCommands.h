#pragma once

namespace kavdex {

struct CliOptions;

// The transfer commands of kavdex-cli; each prints the session log and writes its output file
// only when the session succeeded.
int runReadConfig(const CliOptions &options);
int runWriteConfig(const CliOptions &options);
int runReadEvents(const CliOptions &options);
int runReadPhones(const CliOptions &options);
int runWritePhones(const CliOptions &options);
int runReadCounters(const CliOptions &options);
int runWriteCounters(const CliOptions &options);
int runClearPassword(const CliOptions &options);
int runFirmware(const CliOptions &options);
int runReadIntMemory(const CliOptions &options);
int runReadExtMemory(const CliOptions &options);

}  // namespace kavdex
