#pragma once

#include <QCoreApplication>

namespace kavdex::test {

// A serial port watches its device with socket notifiers, which want a thread that Qt
// runs; tests without a window still need the application object for that.
inline void ensureCoreApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "kavdex-test";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

}  // namespace kavdex::test
