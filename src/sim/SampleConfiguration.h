#pragma once

#include "config/EditorFamily.h"

#include <QByteArray>

namespace kavdex {

// The configuration a new virtual module holds: what a technician would have programmed
// into a module of the family (object, phones, SMS texts, the GPRS server where the family
// has one, a few schedules), built by the editor and BuildImage exactly as the program
// builds an image, so that a read shows a filled editor. 5120 bytes; the same for the
// same family on every call.
[[nodiscard]] QByteArray sampleConfiguration(EditorFamily family);

}  // namespace kavdex
