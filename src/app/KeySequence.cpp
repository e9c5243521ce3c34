#include "app/KeySequence.h"

#include <Qt>

namespace kavdex {

namespace {

// Function keys only, so that no text typed into a field is ever taken.
constexpr std::array<int, 10> kKeys{Qt::Key_F12, Qt::Key_F11, Qt::Key_F10, Qt::Key_F9,  Qt::Key_F8,
                                    Qt::Key_F8,  Qt::Key_F9,  Qt::Key_F10, Qt::Key_F11, Qt::Key_F12};

}  // namespace

const std::array<int, 10> &KeySequence::keys()
{
    return kKeys;
}

KeySequence::Result KeySequence::feed(int key)
{
    if (key != kKeys[static_cast<size_t>(position_)]) {
        position_ = 0;
        return Result::Passed;
    }
    if (++position_ < static_cast<int>(kKeys.size()))
        return Result::Swallowed;
    position_ = 0;
    return Result::Completed;
}

}  // namespace kavdex
