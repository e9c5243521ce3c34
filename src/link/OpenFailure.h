#pragma once

#include <QString>

namespace kavdex {

enum class OpenFailure {
    NotFound,
    PermissionDenied,
    InUse,
    Other,
};

// What the user reads when a port cannot be opened: the cause and what to do about it.
struct OpenFailureDetails {
    OpenFailure kind = OpenFailure::Other;
    QString portName;
    // The device file behind the name, and the group that owns it (permission denied).
    QString device;
    QString group;
    // The system's own wording, for the cases without a better one.
    QString systemText;
};

[[nodiscard]] QString openFailureMessage(const OpenFailureDetails &details);
// Added to the "in use" message where the system names the program holding the port.
[[nodiscard]] QString heldByText(const QString &holder);

}  // namespace kavdex
