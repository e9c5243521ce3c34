#pragma once

#include <QStringList>

namespace kavdex {

inline constexpr int kFirmwareFilesHelpTopic = 1;

// The lines of a help topic: the stored text split at every backslash.
// Topic 0 is the outputs' own names, topic 1 the firmware files; other topics have no text.
[[nodiscard]] QStringList helpLines(int topic);

}  // namespace kavdex
