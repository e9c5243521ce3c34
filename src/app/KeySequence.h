#pragma once

#include <array>

namespace kavdex {

// The ten keys, pressed in a row anywhere in the main window, that show or
// hide the diagnostics and service pages.
class KeySequence {
public:
    enum class Result {
        Passed,     // not part of the sequence: the focused control gets it
        Swallowed,  // the next key of the sequence
        Completed,  // the tenth key: the pages toggle
    };

    Result feed(int key);

    [[nodiscard]] static const std::array<int, 10> &keys();

private:
    int position_ = 0;
};

}  // namespace kavdex
