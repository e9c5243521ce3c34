/*
 * Builds the editor's main window and routes the user's actions through it. The constructor
 * creates the toolbar from `kToolbar`, then one tab per main page (each holding a scroll area kept
 * in `areas_`), then the status bar, and only after that the editor binding, which fills those
 * areas and writes to the service memo. The family is chosen on first show. `applyFamily` rebuilds
 * the binding, re-wires the serial field, reapplies captions, and decides which tabs show. One
 * application-wide event filter watches keys for the sequence that reveals the hidden service and
 * diagnostics pages, and clears the serial field or a memo on double-click.
 */
#include "app/MainWindow.h"

#include "link/PortJobRunner.h"

#include "app/EditorBinding.h"
#include "app/MainMessages.h"
#include "app/MainPages.h"
#include "base/MessageBoxes.h"
#include "base/ScreenFit.h"
#include "app/ShellTexts.h"
#include "base/SettingsFile.h"
#include "config/EditorRules.h"
#include "link/SettingsWindow.h"
#include "tools/ObjectLookup.h"
#include "app/FamilyDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavdex {

namespace {

// Toolbar buttons in their order; the hidden ones wait for the windows they open. The
// shortcuts are the ones a desktop user tries first; the tooltips name them.
struct ToolbarButton {
    // The objectName; `buildToolbar` finds the button again by this name to connect its handler.
    const char *name;
    const char16_t *caption;
    bool visible;
    QStyle::StandardPixmap icon;
    // nullptr means no QShortcut is made and the tooltip names no key.
    const char *shortcut;
    const char16_t *tip;
};

// The array order is the toolbar order. Each name must also appear in the handler table of
// `buildToolbar`, which looks buttons up with findChild; a name it cannot find leaves that button
// unconnected.
constexpr std::array kToolbar{
    ToolbarButton{"newConfig", u"&Nowy", true, QStyle::SP_FileIcon, "Ctrl+N", u"Nowa konfiguracja"},
    ToolbarButton{"openFileButton", u"&Otwórz", true, QStyle::SP_DialogOpenButton, "Ctrl+O",
                  u"Otwórz konfigurację z pliku"},
    ToolbarButton{"saveFileButton", u"&Zapisz", true, QStyle::SP_DialogSaveButton, "Ctrl+S",
                  u"Zapisz konfigurację do pliku"},
    ToolbarButton{"settingsButton", u"&Ustawien", true, QStyle::SP_ComputerIcon, nullptr, u"Port komunikacyjny"},
    ToolbarButton{"ReadButton", u"O&dczytaj", true, QStyle::SP_ArrowDown, "Ctrl+R",
                  u"Odczytaj konfigurację z urządzenia"},
    ToolbarButton{"writeButton", u"&Programuj", true, QStyle::SP_ArrowUp, "Ctrl+P",
                  u"Zapisz konfigurację w urządzeniu"},
    ToolbarButton{"clearPassButton", u"Usun haslo", true, QStyle::SP_DialogResetButton, nullptr,
                  u"Usuń hasło urządzenia"},
    ToolbarButton{"ToolButton2", u"Firmware", true, QStyle::SP_DriveHDIcon, nullptr, u"Wymiana firmware urządzenia"},
    ToolbarButton{"monitorButton", u"Monitor", true, QStyle::SP_MediaPlay, "Ctrl+M", u"Monitor pracy urządzenia"},
    ToolbarButton{"historyButton", u"&Historia", true, QStyle::SP_FileDialogDetailedView, "Ctrl+H",
                  u"Historia zdarzeń urządzenia"},
    ToolbarButton{"ToolButton12", u"CFG->SMS", true, QStyle::SP_MessageBoxInformation, nullptr,
                  u"Konfiguracja jako polecenia SMS"},
    ToolbarButton{"langButton", u"Jezyk", false, QStyle::SP_TitleBarMenuButton, nullptr, u"Język"},
};

// The "Monospace" family may not exist on a desktop; the TypeWriter hint still makes Qt fall back
// to a fixed-pitch font, so columns of logged data line up.
QPlainTextEdit *makeMemo(const char *name, QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    memo->setFont(font);
    return memo;
}

}  // namespace

// `document_` takes `model_` here, so `model_` must stay declared before `document_` in the class
// or it would be used before it is constructed.
MainWindow::MainWindow(const StartOptions &options, QWidget *parent)
    : QMainWindow(parent), options_(options), prompts_(standardPrompts()), document_(model_, QString())
{
    setObjectName(QStringLiteral("TForm1"));
    // Every number and date the program writes uses '.', '-' and ':' whatever the desktop's locale.
    QLocale::setDefault(QLocale::c());

    // Toolbar, pages and status bar must exist before `buildEditor`: its log callback writes to
    // `memo1_`, the binding builds into `areas_`, and `refreshStatusPanels` sets the panels.
    buildToolbar();
    buildPages();
    buildStatusBar();

    // Clicking this hidden button reapplies the caption table, so the captions can be refreshed by
    // objectName without a visible control.
    setLangButton_ = new QPushButton(QStringLiteral("SetLangButton"), this);
    setLangButton_->setObjectName(QStringLiteral("SetLangButton"));
    setLangButton_->hide();
    connect(setLangButton_, &QPushButton::clicked, this, &MainWindow::applyCaptions);

    portJobs_ = new PortJobRunner(this);
    // An empty error string means the port job succeeded and nothing is logged.
    connect(portJobs_, &PortJobRunner::finished, this, [this](const QString &error) {
        if (!error.isEmpty())
            log(error);
    });

    banner_ = banner();
    document_.setBanner(banner_);
    // The trailing separator lets file names be appended directly to `programDir_`.
    programDir_ =
        QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath()).absolutePath()) + QDir::separator();
    document_.setConfigDir(programDir_);
    lastDirectory_ = programDir_;

    // The binding is first built for `editorFamily_` as initialised (1); `applyFamily` rebuilds it
    // once the real family is known.
    buildEditor();
    applyCaptions();

    log(QStringLiteral("Start aplikacji"));
    // A port given on the command line wins over the settings file.
    comPortName_ = options_.portOverride.isEmpty() ? settingsFile().portName() : options_.portOverride;
    reverseReset_ = false;
    log(comPortName_);

    // The new configuration comes before `refreshCaption` so the title already shows its name.
    document_.newConfiguration();
    refreshCaption();
    refreshStatusPanels();
    // Key preview: the diagnostics sequence is seen before the focused control.
    qApp->installEventFilter(this);
    resizeWithinScreen(*this, QSize(1100, 520));
}

MainWindow::~MainWindow()
{
    // The filter was installed on the whole application; without this removal qApp would go on
    // calling `eventFilter` on a destroyed window.
    qApp->removeEventFilter(this);
}

QMenu *MainWindow::createPopupMenu()
{
    // Qt's menu of toolbars would let the user hide the only toolbar for good.
    return nullptr;
}

void MainWindow::buildToolbar()
{
    auto *toolbar = addToolBar(QStringLiteral("ToolBar1"));
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    // Once hidden, a toolbar would take every action with it: it stays where it is.
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar->toggleViewAction()->setEnabled(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const ToolbarButton &button : kToolbar) {
        QToolButton *tool = addToolButton(button.name, QString::fromUtf16(button.caption));
        tool->setIcon(style()->standardIcon(button.icon));
        tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Inside a toolbar a widget's visibility is controlled by the QAction that addWidget
        // returns, so hidden buttons such as `langButton` are hidden through it.
        QAction *place = toolbar->addWidget(tool);
        place->setVisible(button.visible);
        QString tip = QString::fromUtf16(button.tip);
        if (button.shortcut != nullptr) {
            const QKeySequence keys(QLatin1String(button.shortcut));
            // On most desktops the tooltip becomes, for example, "Nowa konfiguracja (Ctrl+N)";
            // NativeText shows the key as the platform writes it.
            tip += QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + QLatin1Char(')');
            auto *shortcut = new QShortcut(keys, this);
            // A button that a narrow window moves into the toolbar's overflow menu still
            // answers its keys; one that the program hides or disables does not.
            connect(shortcut, &QShortcut::activated, tool, [tool, place] {
                if (place->isVisible() && tool->isEnabled())
                    tool->click();
            });
        }
        tool->setToolTip(tip);
    }
    // `applyCaptions` dereferences `langButton_`, so `kToolbar` must keep a button named
    // "langButton" even though it is hidden.
    langButton_ = findChild<QToolButton *>(QStringLiteral("langButton"));
    // Pairs each toolbar name with its slot; `clicked(bool)` connects to these parameterless
    // members because Qt drops the extra argument.
    const struct {
        const char *name;
        void (MainWindow::*handler)();
    } actions[] = {
        {"newConfig", &MainWindow::newConfigClicked},
        {"openFileButton", &MainWindow::openFileClicked},
        {"saveFileButton", &MainWindow::saveFileClicked},
        {"settingsButton", &MainWindow::settingsClicked},
        {"ReadButton", &MainWindow::readClicked},
        {"writeButton", &MainWindow::writeClicked},
        {"clearPassButton", &MainWindow::clearPasswordClicked},
        {"historyButton", &MainWindow::historyClicked},
        {"ToolButton2", &MainWindow::firmwareClicked},
        {"monitorButton", &MainWindow::monitorClicked},
        {"ToolButton12", &MainWindow::cfgToSmsClicked},
        {"langButton", &MainWindow::switchLanguageClicked},
    };
    for (const auto &action : actions)
        connect(findChild<QToolButton *>(QLatin1String(action.name)), &QToolButton::clicked, this, action.handler);
}

// The button is parented to the window so that `findChild` on the window finds it by name.
QToolButton *MainWindow::addToolButton(const char *name, const QString &caption)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    return button;
}

// Each page is a plain widget whose vertical layout holds a resizable scroll area (stretch 1). The
// editor binding fills that area, looked up in `areas_` by the page name.
void MainWindow::buildPages()
{
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    for (const MainPage &info : mainPages()) {
        auto *page = new QWidget(pages_);
        const QString name = QLatin1String(info.name);
        page->setObjectName(name);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        auto *area = new QScrollArea(page);
        area->setObjectName(name + QLatin1String("Area"));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        layout->addWidget(area, 1);
        areas_.insert(name, area);
        pages_->addTab(page, QString::fromUtf16(info.caption));
    }

    // The memos go in after the scroll area, at layout index 1. `setStretch(1, 2)` below then
    // gives a memo twice the spare height its page's editor area gets.
    memo1_ = makeMemo("Memo1", page(QLatin1String(kServicePageName)));
    page(QLatin1String(kServicePageName))->layout()->addWidget(memo1_);
    memo2_ = makeMemo("Memo2", page(QLatin1String(kDiagnosticsPageName)));
    page(QLatin1String(kDiagnosticsPageName))->layout()->addWidget(memo2_);
    for (QPlainTextEdit *memo : {memo1_, memo2_}) {
        // Mouse events reach the viewport, not the QPlainTextEdit itself, so the double-click
        // filter watches the viewport.
        memo->viewport()->installEventFilter(this);
        static_cast<QVBoxLayout *>(memo->parentWidget()->layout())->setStretch(1, 2);
    }

    // Both pages start hidden; only the key sequence in `keyPreview` reveals them.
    pages_->setTabVisible(pages_->indexOf(page(QLatin1String(kServicePageName))), false);
    pages_->setTabVisible(pages_->indexOf(page(QLatin1String(kDiagnosticsPageName))), false);
    // `showPage` reaches `binding_` through `clearSerialField`, and `binding_` only exists after
    // `buildEditor`. Connecting after the tabs are added keeps the currentChanged that the first
    // addTab emits from reaching `showPage`.
    connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::showPage);
    setCentralWidget(pages_);
}

void MainWindow::buildEditor()
{
    // Timed lines go through `log` and get a timestamp; any other line is appended to the service
    // memo as it stands.
    model_.setLog([this](const QString &line, LogStamp stamp) {
        if (stamp == LogStamp::Timed)
            log(line);
        else
            memo1_->appendPlainText(line);
    });
    connect(&model_, &EditorModel::pageRequested, this, &MainWindow::showPageAndFocus);
    connect(&model_, &EditorModel::focusRequested, this, &MainWindow::focusControl);
    binding_ = new EditorBinding(model_, this);
    binding_->setButtonHandler([this](const QString &name) { return editorButtonClicked(name); });
    connect(binding_, &EditorBinding::inputRefused, this, [this](const QString &message) {
        prompts_.notify(this, FileNotice{FileNotice::Kind::Error, message});
    });
    // `wireWindowFields` follows each build because the EditSerial field it wires comes from the
    // binding.
    binding_->build(editorFamilyFromInt(editorFamily_), areas_);
    wireWindowFields();
}

void MainWindow::wireWindowFields()
{
    // Without an EditSerial line edit nothing is wired. With one, Enter submits the number, and
    // the window's filter sees its double-clicks.
    if (auto *serial = qobject_cast<QLineEdit *>(binding_->widget(QStringLiteral("EditSerial")))) {
        serial->setMaxLength(kSerialFieldLength);
        connect(serial, &QLineEdit::returnPressed, this, &MainWindow::serialNumberEntered);
        serial->installEventFilter(this);
    }
}

void MainWindow::buildStatusBar()
{
    for (size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panels_[i]->setContentsMargins(6, 0, 6, 0);
        // Panels 0..2 show time, port and product and are refreshed each second. Panel 3, set by
        // `applyFamily`, takes the spare width.
        statusBar()->addWidget(panels_[i], i == 3 ? 1 : 0);
    }
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // The timer only starts at the first show, in `showEvent`.
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &MainWindow::refreshStatusPanels);
}

QWidget *MainWindow::editorWidget(const QString &name) const
{
    return binding_->widget(name);
}

// Installed both on qApp and on specific widgets, so it sees events for every object; returning
// true consumes the event.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return keyPreview(watched, event) || QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A double-click on the serial field or a memo viewport clears it and is not passed on.
        if (watched == binding_->widget(QStringLiteral("EditSerial"))) {
            clearSerialField();
            return true;
        }
        for (QPlainTextEdit *memo : {memo1_, memo2_}) {
            if (watched == memo->viewport()) {
                memo->clear();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::keyPreview(QObject *watched, QEvent *event)
{
    auto *target = qobject_cast<QWidget *>(watched);
    // Keys aimed at other top-level windows, such as dialogs, are not part of the sequence.
    if (!target || target->window() != this)
        return false;
    // A key travels from the focused control up to its parents; only its first stop counts.
    QWidget *focus = QApplication::focusWidget();
    // With nothing focused in this window, the key goes to the window itself, so the window is the
    // first stop. For example, with EditSerial focused, only the event seen at EditSerial is fed,
    // not the copy at its page.
    const bool firstStop = focus && focus->window() == this ? target == focus : target == this;
    if (!firstStop)
        return false;
    // Passed lets the key through normally; Completed and Swallowed both consume it, and Completed
    // also flips the hidden pages.
    switch (keySequence_.feed(static_cast<QKeyEvent *>(event)->key())) {
    case KeySequence::Result::Passed:
        return false;
    case KeySequence::Result::Completed:
        toggleHiddenPages();
        break;
    case KeySequence::Result::Swallowed:
        break;
    }
    return true;
}

void MainWindow::toggleHiddenPages()
{
    // Each tab flips on its own; both start hidden, and `applyFamily` hides both again, so they
    // normally flip together.
    for (const char *name : {kDiagnosticsPageName, kServicePageName}) {
        const int index = pages_->indexOf(page(QLatin1String(name)));
        pages_->setTabVisible(index, !pages_->isTabVisible(index));
    }
}

void MainWindow::log(const QString &text)
{
    memo1_->appendPlainText(serviceLogLine(QTime::currentTime(), text));
}

void MainWindow::appendServiceLines(const QStringList &lines)
{
    for (const QString &line : lines)
        log(line);
}

// `findChild` searches all descendants of `pages_` and returns nullptr for an unknown name.
// `indexOf(nullptr)` is -1, which `isPageTabVisible` reports as false and `tabText` turns into an
// empty caption.
QWidget *MainWindow::page(const QString &name) const
{
    return pages_->findChild<QWidget *>(name);
}

bool MainWindow::isPageTabVisible(const QString &name) const
{
    const int index = pages_->indexOf(page(name));
    return index >= 0 && pages_->isTabVisible(index);
}

QString MainWindow::pageCaption(const QString &name) const
{
    return pages_->tabText(pages_->indexOf(page(name)));
}

SettingsFile MainWindow::settingsFile() const
{
    return options_.settings.value_or(SettingsFile::forApplication());
}

void MainWindow::setSettingsWindow(SettingsWindow *settings)
{
    settingsWindow_ = settings;
    // The settings window's messages appear as boxes over that window rather than over the main
    // one.
    settingsWindow_->setMessageSink([this](bool isError, const QString &text) {
        if (isError)
            showErrorBox(settingsWindow_, text);
        else
            showInformationBox(settingsWindow_, text);
    });
    // Each setter refreshes the status panels, so the port panel shows the new choice at once.
    connect(settingsWindow_, &SettingsWindow::settingsChosen, this, [this](const QString &port, bool reverse) {
        setComPortName(port);
        setReverseReset(reverse);
    });
}

void MainWindow::settingsClicked()
{
    // Without a settings window the button does nothing; otherwise the window opens modally
    // showing the current port and reset mode.
    if (!settingsWindow_)
        return;
    settingsWindow_->setCurrent(comPortName_, reverseReset_);
    settingsWindow_->exec();
}

void MainWindow::setComPortName(const QString &name)
{
    comPortName_ = name;
    refreshStatusPanels();
}

void MainWindow::setReverseReset(bool on)
{
    reverseReset_ = on;
    refreshStatusPanels();
}

void MainWindow::refreshStatusPanels()
{
    // Panel 3 is not touched here; it changes only with the family.
    panels_[0]->setText(statusTimeText(QTime::currentTime()));
    panels_[1]->setText(statusPortText(comPortName_, kBaudRate, reverseReset_));
    panels_[2]->setText(QLatin1String(kProductPanelText));
}

void MainWindow::refreshCaption()
{
    setWindowTitle(windowCaption(banner_, document_.configDir(), document_.configName()));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show chooses the family; a later show (a restore from the taskbar) keeps
    // its QEB mode, or the history would read the wrong memory.
    if (shown_)
        return;
    shown_ = true;
    qebMode_ = false;
    timer1_->start();
    // The zero-delay timer lets the show complete before the modal family dialog runs its own
    // event loop over the window.
    QTimer::singleShot(0, this, &MainWindow::selectFamilyAtFirstShow);
}

void MainWindow::selectFamilyAtFirstShow()
{
    int family = options_.family;
    // A family outside 1..4 opens the selection window; with no window set, family 1 is used.
    if (family < 1 || family > 4) {
        family = 1;
        if (familyDialog_) {
            // Choosing to close the program closes the window and ends the event loop with code 0
            // instead of applying a family.
            if (familyDialog_->exec() == FamilyDialog::kCloseProgram) {
                close();
                QCoreApplication::exit(0);
                return;
            }
            family = familyDialog_->checkedFamily();
        }
    }
    applyFamily(family);
}

void MainWindow::applyFamily(int family)
{
    // `editorFamilyInfo` maps unknown numbers to family 1, so `applyFamily(7)` stores 1 in
    // `editorFamily_`.
    const EditorFamilyInfo &info = editorFamilyInfo(family);
    editorFamily_ = info.family;
    qebMode_ = info.qebMode;
    panels_[3]->setText(statusFamilyText(QString::fromUtf16(info.caption)));

    // The family's own values (an object number, a server) do not make a fresh configuration modified.
    const bool wasModified = document_.checkModified();
    kavdex::applyFamily(model_, editorFamilyFromInt(info.family));
    binding_->build(editorFamilyFromInt(info.family), areas_);
    wireWindowFields();
    applyCaptions();
    if (!wasModified) {
        document_.buildImage();
        document_.takeSnapshot();
    }

    // `visiblePages` never lists the service and diagnostics pages, so this also hides them if the
    // key sequence had revealed them.
    const QStringList visible = visiblePages(info.family);
    for (const MainPage &pageInfo : mainPages()) {
        const QString name = QLatin1String(pageInfo.name);
        pages_->setTabVisible(pages_->indexOf(page(name)), visible.contains(name));
    }
    // Set after `applyCaptions`, so the family's own page carries the family caption rather than
    // the table's text.
    if (info.ownPage)
        pages_->setTabText(pages_->indexOf(page(QLatin1String(info.ownPage))), QString::fromUtf16(info.caption));
    // Assumes `visiblePages` returns at least one page.
    pages_->setCurrentWidget(page(visible.front()));
    // `setCurrentWidget` emits currentChanged only when the index changes, so `showPage` is called
    // directly for a page that was already current.
    showPage(pages_->currentIndex());
    Q_EMIT familyApplied(info.family);
}

void MainWindow::showPage(int index)
{
    QWidget *current = pages_->widget(index);
    if (!current)
        return;
    // Pages with height 0, or not in the page table, leave the window size alone.
    if (const MainPage *info = findMainPage(current->objectName()); info && info->windowHeight > 0)
        fitToPage(*current, info->windowHeight);
    // Opening the service page empties the serial field and puts the cursor in it.
    if (current->objectName() == QLatin1String(kServicePageName))
        clearSerialField();
}

void MainWindow::fitToPage(QWidget &page, int designHeight)
{
    // The family's page height, or more where the page needs it to show without scrolling,
    // but never more than the screen: there the page scrolls inside the window.
    QSize wanted(width(), designHeight);
    // Only while visible, since the viewport size before the first show is not final. The chrome
    // is everything around the viewport: a 1100×520 window with a 1080×400 viewport gives 20×120.
    // Content hinting 900×500 then needs 920×620, so a wanted 1100×450 grows to 1100×620.
    if (QScrollArea *area = areas_.value(page.objectName()); area && area->widget() && isVisible()) {
        const QSize chrome = size() - area->viewport()->size();
        wanted = wanted.expandedTo(area->widget()->sizeHint() + chrome);
    }
    resizeWithinScreen(*this, wanted);
}

void MainWindow::clearSerialField()
{
    if (auto *serial = qobject_cast<QLineEdit *>(binding_->widget(QStringLiteral("EditSerial")))) {
        serial->clear();
        serial->setFocus();
    }
}

void MainWindow::showPageAndFocus(const QString &pageName, const QString &control)
{
    // The page is selected only if it is one of the tabs; an empty control name selects the page
    // without moving focus.
    if (QWidget *target = page(pageName); target && pages_->indexOf(target) >= 0)
        pages_->setCurrentWidget(target);
    if (!control.isEmpty())
        focusControl(control);
}

void MainWindow::focusControl(const QString &name)
{
    if (QWidget *widget = binding_->widget(name))
        widget->setFocus();
}

void MainWindow::applyCaptions()
{
    // Each row's text for the current language goes to every control it names. A tab page of that
    // name comes first, then a button, then a label; names matching none of these are skipped.
    for (const CaptionRow &row : captionRows()) {
        const QString text = caption(language_.language(), row.slot);
        for (const char *name : row.controls) {
            const QString control = QLatin1String(name);
            if (QWidget *tab = pages_->findChild<QWidget *>(control); tab && pages_->indexOf(tab) >= 0)
                pages_->setTabText(pages_->indexOf(tab), text);
            else if (auto *button = findChild<QAbstractButton *>(control))
                button->setText(text);
            else if (auto *label = findChild<QLabel *>(control))
                label->setText(text);
        }
    }
    langButton_->setText(language_.buttonCaption());
}

void MainWindow::switchLanguageClicked()
{
    // Switching the language reapplies every caption, including the language button's own.
    language_.toggle();
    applyCaptions();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing with unsaved edits asks as "&Nowy" does; the edits are not lost silently.
    if (shown_ && document_.checkModified() && !prompts_.ask(this, QString::fromUtf8(kAskModifiedNew))) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace kavdex
