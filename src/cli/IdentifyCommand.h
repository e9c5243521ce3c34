#pragma once

namespace kavdex {

struct CliOptions;

// "identify": action 0 on the chosen port.
int runIdentify(const CliOptions &options);

}  // namespace kavdex
