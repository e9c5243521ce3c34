#include "sim/InProcessModule.h"

// Test programs that open the port "sim" get the in-process module, as the programs do.
namespace {
const bool registered = [] {
    kavdex::registerVirtualPort();
    return true;
}();
}  // namespace
