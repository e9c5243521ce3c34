#pragma once

#include "support/PacedClock.h"

#include "app/ProgramWindows.h"
#include "base/TickClock.h"
#include "link/Port.h"
#include "link/SessionRunner.h"
#include "sim/InProcessModule.h"
#include "sim/VirtualModule.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace kavdex {

// The program's windows as kavdex builds them, for family 1 on the virtual module: sessions
// run on an injected clock, the monitor's line on a paced one whose simulated time the test
// can watch, and the monitor's error boxes are collected instead of shown.
class ProgramOnVirtualModule : public testing::Test {
protected:
    ProgramOnVirtualModule()
    {
        options.portOverride = QLatin1String(kVirtualPortName);
        options.family = 1;
        options.settings = SettingsFile(dir.path(), dir.filePath(QStringLiteral("user")));
        windows = std::make_unique<ProgramWindows>(options);
        windows->communication().runner().setClockFactory([] { return std::make_unique<ManualClock>(); });
        windows->monitor().setLineClockFactory([now = simulatedMs] { return std::make_unique<PacedClock>(now); });
        windows->monitor().setErrorBox([this](const QString &text) { boxes += text; });
        module->setSettings(VirtualModuleSettings{});
    }
    ~ProgramOnVirtualModule() override { windows->monitor().close(); }

    QTemporaryDir dir;
    StartOptions options;
    std::unique_ptr<ProgramWindows> windows;
    std::shared_ptr<VirtualModule> module = inProcessModule();
    std::shared_ptr<std::atomic<qint64>> simulatedMs = std::make_shared<std::atomic<qint64>>(0);
    QStringList boxes;
};

}  // namespace kavdex
