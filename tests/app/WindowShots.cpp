// A developer's tool, not a test: builds the program's windows on the virtual module as the
// program does, shows every editor page of every family and every other window with the
// data a technician would have in it, and saves a picture of each into a directory, with a
// list of the layout faults it finds. Run it at each scale to be looked at:
//
//   QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=offscreen:configfile=screen.json kavdex_window_shots DIR
//
// where screen.json gives the screen, e.g. {"screens":[{"name":"hd","x":0,"y":0,
// "width":1920,"height":1080,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]}.
// With --readme it saves only the README's picture of the main window after a read.

#include "app/ProgramWindows.h"
#include "app/QtTranslations.h"
#include "base/TickClock.h"
#include "link/PasswordDialog.h"
#include "link/Port.h"
#include "link/SessionRunner.h"
#include "monitor/ResetsWindow.h"
#include "monitor/UploadWindow.h"
#include "sim/InProcessModule.h"
#include "tools/HelpText.h"

#include "support/LayoutFaults.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <array>
#include <functional>

using namespace kavdex;

namespace {

// A window of the set by its class: every one is a child of the main window.
template <class Window>
Window &windowOf(ProgramWindows &windows)
{
    return *windows.main().findChild<Window *>(QString(), Qt::FindDirectChildrenOnly);
}

class Shots {
public:
    explicit Shots(const QString &directory) : dir_(directory), faults_(dir_.filePath(QStringLiteral("faults.txt")))
    {
        dir_.mkpath(QStringLiteral("."));
        if (!faults_.open(QIODevice::WriteOnly | QIODevice::Text))
            qFatal("cannot write %s", qPrintable(faults_.fileName()));
    }

    // Lets pending layout and paint work run, so that the picture shows the settled window.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QTest::qWait(20);
    }

    void save(QWidget &window, const QString &name)
    {
        settle();
        window.grab().save(dir_.filePath(name + QStringLiteral(".png")));
        const QSize screen = window.screen()->availableGeometry().size();
        QTextStream out(&faults_);
        out << "== " << name << ' ' << window.width() << 'x' << window.height() << " on " << screen.width() << 'x'
            << screen.height() << '\n';
        for (const QString &fault : layoutFaults(window, screen))
            out << "   " << fault << '\n';
        out.flush();
    }

    // Runs `open`, which may enter the window's own modal loop (after a device session of its
    // own); once the window shows, runs `inside`, saves the window and closes it.
    void shoot(QWidget &window, const QString &name, const std::function<void()> &open,
               const std::function<void()> &inside = {})
    {
        bool busy = false;
        bool done = false;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (busy || done || !window.isVisible())
                return;
            busy = true;
            if (inside)
                inside();
            save(window, name);
            window.close();
            done = true;
        });
        poll.start();
        open();
        if (!QTest::qWaitFor([&] { return done; }, 60000))
            qWarning("%s did not show", qPrintable(name));
    }

private:
    QDir dir_;
    QFile faults_;
};

// Presses the communication window's "&Zamknij" once a session has ended, after saving the
// window the first time.
class SessionCloser {
public:
    SessionCloser(CommunicationWindow &comm, Shots *shots) : comm_(comm), shots_(shots)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *close = comm_.findChild<QPushButton *>(QStringLiteral("CloseButton"));
            if (!comm_.isVisible() || !close || !close->isEnabled())
                return;
            if (shots_ != nullptr) {
                // A picture is taken inside a timer of the session's own loop: one at a time.
                timer_.stop();
                shots_->save(comm_, QStringLiteral("communication"));
                shots_ = nullptr;
                timer_.start();
            }
            close->click();
        });
        timer_.start();
    }

private:
    CommunicationWindow &comm_;
    Shots *shots_;
    QTimer timer_;
};

void showPage(MainWindow &form, QTabWidget &pages, const QString &name, Shots &shots, const QString &prefix)
{
    QWidget *page = form.page(name);
    const int index = pages.indexOf(page);
    pages.setTabVisible(index, true);
    pages.setCurrentIndex(index);
    shots.save(form, prefix + name);
}

// The windows that open from the main window, with what a technician has in them.
void shootWindows(ProgramWindows &w, Shots &shots, const QString &prefix)
{
    MainWindow &form = w.main();
    shots.shoot(
        windowOf<HistoryWindow>(w), prefix + QStringLiteral("history"), [&] { form.historyClicked(); },
        [&] { windowOf<HistoryWindow>(w).readClicked(); });
    shots.shoot(
        w.monitor(), prefix + QStringLiteral("monitor"), [&] { form.monitorClicked(); }, [&] { QTest::qWait(4000); });
    if (!prefix.isEmpty())
        return;
    shots.shoot(windowOf<FamilyDialog>(w), QStringLiteral("family-dialog"), [&] { windowOf<FamilyDialog>(w).show(); });
    shots.shoot(windowOf<SettingsWindow>(w), QStringLiteral("settings"), [&] { form.settingsClicked(); });
    auto *password = w.communication().findChild<PasswordDialog *>();
    shots.shoot(*password, QStringLiteral("password"), [&] { password->show(); });
    shots.shoot(windowOf<CountersWindow>(w), QStringLiteral("counters"), [&] { form.readCountersClicked(); });
    shots.shoot(windowOf<FirmwareWindow>(w), QStringLiteral("firmware"), [&] { form.firmwareClicked(); });
    shots.shoot(
        windowOf<PhoneBaseWindow>(w), QStringLiteral("phone-base"), [&] { form.managePhonesClicked(); },
        [&] { windowOf<PhoneBaseWindow>(w).readFromDeviceClicked(); });
    shots.shoot(windowOf<PhoneImportWindow>(w), QStringLiteral("phone-import"),
                [&] { windowOf<PhoneImportWindow>(w).show(); });
    shots.shoot(windowOf<ControlNumbersWindow>(w), QStringLiteral("control-numbers"),
                [&] { form.controlNumbersClicked(); });
    shots.shoot(windowOf<TerminalWindow>(w), QStringLiteral("terminal"), [&] {
        form.monitorClicked();
        windowOf<TerminalWindow>(w).show();
    });
    w.monitor().close();
    auto *resets = w.monitor().findChild<ResetsWindow *>();
    shots.shoot(*resets, QStringLiteral("resets"), [&] { resets->show(); });
    shots.shoot(w.monitor().uploadWindow(), QStringLiteral("upload"), [&] { w.monitor().uploadWindow().show(); });
    shots.shoot(windowOf<SmsManagerWindow>(w), QStringLiteral("sms-manager"), [&] { form.cfgToSmsClicked(); });
    shots.shoot(windowOf<ModemWindow>(w), QStringLiteral("modem"), [&] { windowOf<ModemWindow>(w).show(); });
    shots.shoot(windowOf<HelpWindow>(w), QStringLiteral("help"), [&] { form.outputNamesHelpClicked(); });
    shots.shoot(windowOf<SmsDescriptionsWindow>(w), QStringLiteral("sms-descriptions"),
                [&] { form.smsDescriptionsClicked(); });
    shots.shoot(windowOf<ObjectLookupWindow>(w), QStringLiteral("object-lookup"), [&] { form.objectLookupClicked(); });
    shots.shoot(windowOf<LineCaptureWindow>(w), QStringLiteral("line-capture"),
                [&] { windowOf<LineCaptureWindow>(w).show(); });
    shots.shoot(windowOf<ModuleTerminalWindow>(w), QStringLiteral("module-terminal"),
                [&] { windowOf<ModuleTerminalWindow>(w).show(); });
    shots.shoot(windowOf<LabelPrinterWindow>(w), QStringLiteral("label-printer"), [&] { form.labelPrinterClicked(); });
}

void shootFamily(int family, Shots &shots, bool readmeOnly, const QString &readmePath)
{
    QTemporaryDir settings;
    StartOptions options;
    options.portOverride = QLatin1String(kVirtualPortName);
    options.family = family;
    options.settings = SettingsFile(settings.path(), settings.filePath(QStringLiteral("user")));
    ProgramWindows w(options);
    QObject::connect(&w.main(), &MainWindow::familyApplied,
                     [](int chosen) { useSampleConfigurationOf(editorFamilyFromInt(chosen)); });
    w.communication().runner().setClockFactory([] { return std::make_unique<ManualClock>(); });
    MainWindow &form = w.main();
    form.show();
    if (!QTest::qWaitFor([&] { return form.editorFamily() == family && form.isVisible(); }))
        qFatal("family %d was not applied", family);
    Shots::settle();

    SessionCloser closer(w.communication(), family == 1 && !readmeOnly ? &shots : nullptr);
    form.readClicked();
    if (readmeOnly) {
        Shots::settle();
        form.grab().save(readmePath);
        return;
    }
    auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    const QString prefix = QStringLiteral("family%1-").arg(family);
    for (int index = 0; index < pages->count(); ++index) {
        if (pages->isTabVisible(index))
            showPage(form, *pages, pages->widget(index)->objectName(), shots, prefix);
    }
    if (family == 1) {
        // The alarm-panel group and the output parameters show only when chosen.
        EditorModel &model = form.model();
        model.setChecked(model.byName(QStringLiteral("fUSE_ZONE")), true);
        const std::array modes{6, 5, 3, 8, 7, 4, 2, 1};
        for (size_t output = 0; output < modes.size(); ++output)
            model.userSelect(model.id(QStringLiteral("OutputMode"), static_cast<int>(output) + 1), modes[output]);
        showPage(form, *pages, QStringLiteral("TabCentralka"), shots, prefix + QStringLiteral("zone-"));
    }
    for (const char *hidden : {"hiddenTab", "TabQES"})
        showPage(form, *pages, QLatin1String(hidden), shots, prefix);
    pages->setCurrentIndex(0);
    if (family == 1)
        shootWindows(w, shots, QString());
    if (family == 4)
        shootWindows(w, shots, prefix);
    form.document().takeSnapshot();
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerVirtualPort();
    installPolishQtTexts(app);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        qWarning("usage: kavdex_window_shots DIRECTORY | --readme FILE.png");
        return 2;
    }
    if (args.at(1) == QLatin1String("--readme") && args.size() > 2) {
        Shots shots(QDir::tempPath() + QStringLiteral("/kavdex-readme-shot"));
        shootFamily(1, shots, true, args.at(2));
        return 0;
    }
    Shots shots(args.at(1));
    for (int family = 1; family <= 4; ++family)
        shootFamily(family, shots, false, QString());
    return 0;
}
