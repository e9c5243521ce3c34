/*
 * Checks the user messages that openFailureMessage builds for each kind of port-open failure.
 * These are a missing port, a permission refusal that names the owning group and the commands to
 * join it, a port in use, and any other error, whose system text is appended as it stands.
 */
#include "link/OpenFailure.h"

#include <gtest/gtest.h>

namespace kavdex {
namespace {

TEST(OpenFailureMessage, SaysWhatToDo)
{
    const QString missing = openFailureMessage({OpenFailure::NotFound, "ttyUSB0", "/dev/ttyUSB0", {}, {}});
    EXPECT_TRUE(missing.contains("ttyUSB0 nie istnieje"));

    const QString denied = openFailureMessage({OpenFailure::PermissionDenied, "ttyUSB0", "/dev/ttyUSB0", "uucp", {}});
    EXPECT_TRUE(denied.contains("/dev/ttyUSB0 należy do grupy uucp"));
    EXPECT_TRUE(denied.contains("sudo usermod -aG uucp $USER"));
    EXPECT_TRUE(denied.contains("wyloguj się i zaloguj ponownie"));

    // With no group known, the message names dialout.
    const QString unknownGroup = openFailureMessage({OpenFailure::PermissionDenied, "ttyS0", {}, {}, {}});
    EXPECT_TRUE(unknownGroup.contains("ttyS0 należy do grupy dialout"));

    EXPECT_TRUE(openFailureMessage({OpenFailure::InUse, "COM3", {}, {}, {}}).contains("zajęty przez inny program"));
    EXPECT_EQ(openFailureMessage({OpenFailure::Other, "COM3", {}, {}, "Unknown error"}),
              QStringLiteral("Nie można otworzyć portu COM3: Unknown error"));
}

}  // namespace
}  // namespace kavdex
