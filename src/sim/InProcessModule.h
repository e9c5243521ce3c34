#pragma once

#include "config/EditorFamily.h"

#include <memory>

namespace kavdex {

class VirtualModule;

// The one virtual module behind every "sim" port of this process, so that what one
// session writes into it the next one reads back.
[[nodiscard]] std::shared_ptr<VirtualModule> inProcessModule();

// Gives the in-process module the sample configuration of the family the user works with.
void useSampleConfigurationOf(EditorFamily family);

// Registers the port name "sim" for the in-process module; the programs and the tests
// call it once at start.
void registerVirtualPort();

}  // namespace kavdex
