/*
 * Builds the main window and keeps its status bar and tab visibility current. The constructor
 * builds the toolbar from a fixed table, then one tab per mainPages entry, with read-only memos on
 * the hidden service and diagnostics pages, then four status labels driven by a 1 s timer. Only
 * after that does it apply the caption table, because SetLangButtonClick writes into widgets from
 * all three parts. On the first show the timer starts and a queued call picks the editor family,
 * from the start options or the selection window; applyFamily then decides which tabs show and the
 * window height. Port and reverse-reset changes from the settings window come back through setters
 * that redraw the status panels at once.
 */
#include "app/MainForm.h"

#include "app/MainPages.h"
#include "app/ShellTexts.h"
#include "app/MessageBoxes.h"
#include "base/SettingsFile.h"
#include "link/SettingsWindow.h"
#include "tools/SelectForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavdex {

namespace {

// Toolbar buttons in their order; the hidden ones wait for the windows they open.
struct ToolbarButton {
    // name is the objectName that findChild and the caption table look buttons up by; caption is
    // UTF-16 so non-ASCII letters need no conversion; visible is applied to the toolbar action,
    // not the button.
    const char *name;
    const char16_t *caption;
    bool visible;
};

// Table order is toolbar order. langButton and settingsButton must stay in it, because
// buildToolbar connects both by name right after adding them.
constexpr std::array kToolbar{
    ToolbarButton{"newConfig", u"&Nowy", true},
    ToolbarButton{"openFileButton", u"&Otwórz", true},
    ToolbarButton{"saveFileButton", u"&Zapisz", true},
    ToolbarButton{"settingsButton", u"&Ustawien", true},
    ToolbarButton{"ReadButton", u"O&dczytaj", true},
    ToolbarButton{"writeButton", u"&Programuj", true},
    ToolbarButton{"clearPassButton", u"Usun haslo", true},
    ToolbarButton{"ToolButton2", u"Firmware", true},
    ToolbarButton{"monitorButton", u"Monitor", false},
    ToolbarButton{"historyButton", u"&Historia", false},
    ToolbarButton{"ToolButton12", u"CFG->SMS", false},
    ToolbarButton{"langButton", u"Jezyk", false},
};

// The parent is the page, but the caller still puts the memo in the page's layout so it fills the
// page.
QPlainTextEdit *makeMemo(const char *name, QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Monospace"));
    // If no font family called "Monospace" exists, the TypeWriter hint lets Qt fall back to a
    // fixed-pitch font, so log columns still line up.
    font.setStyleHint(QFont::TypeWriter);
    memo->setFont(font);
    return memo;
}

}  // namespace

TForm1::TForm1(const StartOptions &options, QWidget *parent) : QMainWindow(parent), options_(options)
{
    setObjectName(QStringLiteral("TForm1"));
    // Every number and date the program writes uses '.', '-' and ':' whatever the desktop's locale.
    QLocale::setDefault(QLocale::c());

    // The order matters: buildPages needs nothing from the toolbar, but SetLangButtonClick below
    // needs the tabs, the buttons and langButton_ to exist.
    buildToolbar();
    buildPages();
    buildStatusBar();

    // A hidden button named SetLangButton whose click reapplies the caption table. The direct call
    // after it fills every caption before the window is first shown.
    setLangButton_ = new QPushButton(QStringLiteral("SetLangButton"), this);
    setLangButton_->setObjectName(QStringLiteral("SetLangButton"));
    setLangButton_->hide();
    connect(setLangButton_, &QPushButton::clicked, this, &TForm1::SetLangButtonClick);
    SetLangButtonClick();

    banner_ = banner();
    // Ends with the separator so a file name can be appended directly; configDir_ starts out as
    // the same directory.
    programDir_ = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QDir::separator();
    configDir_ = programDir_;
    configName_ = QLatin1String(kNewConfigName);

    log(QStringLiteral("Start aplikacji"));
    // A port given on the command line wins over the settings file's port.
    comPortName_ = options_.portOverride.isEmpty() ? settingsFile().portName() : options_.portOverride;
    reverseReset_ = false;
    log(comPortName_);

    refreshCaption();
    // Fills panels 0..2 once, because timer1_ is only started in showEvent.
    Timer1Timer();
    resize(900, 520);
}

void TForm1::buildToolbar()
{
    auto *toolbar = addToolBar(QStringLiteral("ToolBar1"));
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ToolbarButton &button : kToolbar) {
        QToolButton *tool = addToolButton(button.name, QString::fromUtf16(button.caption));
        // QToolBar::addWidget returns the QAction that owns the widget in the toolbar; visibility
        // must be set on that action, because hiding the button itself does not hide it there.
        toolbar->addWidget(tool)->setVisible(button.visible);
    }
    // findChild finds the buttons by objectName because addToolButton parents each one to this
    // window.
    langButton_ = findChild<QToolButton *>(QStringLiteral("langButton"));
    connect(findChild<QToolButton *>(QStringLiteral("settingsButton")), &QToolButton::clicked, this,
            &TForm1::settingsButtonClick);
    connect(langButton_, &QToolButton::clicked, this, &TForm1::langButtonClick);
}

QToolButton *TForm1::addToolButton(const char *name, const QString &caption)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    return button;
}

// Each page gets its table name as objectName, so page(), findMainPage and the caption table can
// find it. Its caption here may later be replaced by SetLangButtonClick or applyFamily.
void TForm1::buildPages()
{
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    for (const MainPage &info : mainPages()) {
        auto *page = new QWidget(pages_);
        page->setObjectName(QLatin1String(info.name));
        pages_->addTab(page, QString::fromUtf16(info.caption));
    }

    // page() looks pages up by name, so this only works after the loop above has created them.
    auto *serviceLayout = new QVBoxLayout(page(QLatin1String(kServicePageName)));
    memo1_ = makeMemo("Memo1", page(QLatin1String(kServicePageName)));
    serviceLayout->addWidget(memo1_);
    auto *diagnosticsLayout = new QVBoxLayout(page(QLatin1String(kDiagnosticsPageName)));
    memo2_ = makeMemo("Memo2", page(QLatin1String(kDiagnosticsPageName)));
    diagnosticsLayout->addWidget(memo2_);
    // Mouse events of a QPlainTextEdit reach its viewport, not the editor, so the filter goes on
    // the viewport for eventFilter to see double-clicks.
    for (QPlainTextEdit *memo : {memo1_, memo2_})
        memo->viewport()->installEventFilter(this);

    // Both pages start hidden; the tab widget still holds them, so page() and indexOf keep
    // working.
    pages_->setTabVisible(pages_->indexOf(page(QLatin1String(kServicePageName))), false);
    pages_->setTabVisible(pages_->indexOf(page(QLatin1String(kDiagnosticsPageName))), false);
    // Each tab change goes through showPage, which can change the window height.
    connect(pages_, &QTabWidget::currentChanged, this, &TForm1::showPage);
    setCentralWidget(pages_);
}

void TForm1::buildStatusBar()
{
    // Creates panels StatusPanel0..3; only panel 3 gets stretch 1, so the family text takes the
    // remaining width while panels 0..2 keep their text width.
    for (size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panels_[i]->setContentsMargins(6, 0, 6, 0);
        statusBar()->addWidget(panels_[i], i == 3 ? 1 : 0);
    }
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // The timer is set up here but started only in showEvent.
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click on either memo clears it and returns true, so the editor never sees it and
    // selects no word. All other events go to the base filter.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (QPlainTextEdit *memo : {memo1_, memo2_}) {
            if (watched == memo->viewport()) {
                memo->clear();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// serviceLogLine formats the current time and the text into one service-log line.
void TForm1::log(const QString &text) { memo1_->appendPlainText(serviceLogLine(QTime::currentTime(), text)); }

// findChild searches the whole tree under pages_, so a page is found even though QTabWidget
// reparents it into its internal stack. An unknown name gives null.
QWidget *TForm1::page(const QString &name) const { return pages_->findChild<QWidget *>(name); }

bool TForm1::isPageTabVisible(const QString &name) const
{
    // Guards the index -1 that an unknown name gives, and returns false instead of asking
    // isTabVisible about it.
    const int index = pages_->indexOf(page(name));
    return index >= 0 && pages_->isTabVisible(index);
}

QString TForm1::pageCaption(const QString &name) const { return pages_->tabText(pages_->indexOf(page(name))); }

// value_or evaluates its argument eagerly, so forApplication() runs on every call, even when a
// settings file was passed in.
SettingsFile TForm1::settingsFile() const { return options_.settings.value_or(SettingsFile::forApplication()); }

void TForm1::setSettingsWindow(TsettingsWindow *settings)
{
    settingsWindow_ = settings;
    // Messages from the settings window open over that window, as an error or an information box.
    // The argument must not be null.
    settingsWindow_->setMessageSink([this](bool isError, const QString &text) {
        if (isError)
            showErrorBox(settingsWindow_, text);
        else
            showInformationBox(settingsWindow_, text);
    });
    // Both setters redraw the status panels, so one accepted dialog updates them twice with the
    // same final values.
    connect(settingsWindow_, &TsettingsWindow::settingsChosen, this, [this](const QString &port, bool reverse) {
        setComPortName(port);
        setReverseReset(reverse);
    });
}

void TForm1::settingsButtonClick()
{
    if (!settingsWindow_)
        return;
    // The dialog is first given the current values, then runs modally; any change comes back
    // through the settingsChosen connection.
    settingsWindow_->setCurrent(comPortName_, reverseReset_);
    settingsWindow_->exec();
}

void TForm1::setComPortName(const QString &name)
{
    comPortName_ = name;
    Timer1Timer();
}

void TForm1::setReverseReset(bool on)
{
    reverseReset_ = on;
    Timer1Timer();
}

// Panel 3 is not touched here; only applyFamily writes it.
void TForm1::Timer1Timer()
{
    panels_[0]->setText(statusTimeText(QTime::currentTime()));
    panels_[1]->setText(statusPortText(comPortName_, kBaudRate, reverseReset_));
    panels_[2]->setText(QLatin1String(kProductPanelText));
}

void TForm1::refreshCaption() { setWindowTitle(windowCaption(banner_, configDir_, configName_)); }

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // qebMode_ is cleared on every show, including later ones, before the first-show check; only
    // applyFamily sets it again.
    qebMode_ = false;
    if (shown_)
        return;
    shown_ = true;
    timer1_->start();
    // The zero-delay timer runs the family selection after showEvent returns and the event loop is
    // running. That way the main window can appear before any modal selection window opens.
    QTimer::singleShot(0, this, &TForm1::selectFamilyAtFirstShow);
}

void TForm1::selectFamilyAtFirstShow()
{
    int family = options_.family;
    // A family from the command line in 1..4 is used without asking; 3 goes straight to
    // applyFamily(3). Any other value, such as the default 0, means family 1, or the selection
    // window's choice when that window was set.
    if (family < 1 || family > 4) {
        family = 1;
        if (selectForm_) {
            // Choosing to close the program in the selection window closes the main window and
            // ends the event loop with code 0, without applying any family.
            if (selectForm_->exec() == TFormSelect::kCloseProgram) {
                close();
                QCoreApplication::exit(0);
                return;
            }
            family = selectForm_->checkedFamily();
        }
    }
    applyFamily(family);
}

void TForm1::applyFamily(int family)
{
    // editorFamilyInfo returns the first table entry for an unknown number, so applyFamily(7)
    // behaves like applyFamily(1).
    const EditorFamilyInfo &info = editorFamilyInfo(family);
    editorFamily_ = info.family;
    qebMode_ = info.qebMode;
    panels_[3]->setText(statusFamilyText(QString::fromUtf16(info.caption)));

    // Each tab in mainPages is shown only if the family's list names it. The list is either the
    // family's own page alone or the standard set.
    const QStringList visible = visiblePages(info.family);
    for (const MainPage &pageInfo : mainPages()) {
        const QString name = QLatin1String(pageInfo.name);
        pages_->setTabVisible(pages_->indexOf(page(name)), visible.contains(name));
    }
    // A family with its own page also gives that tab the family's caption.
    if (info.ownPage)
        pages_->setTabText(pages_->indexOf(page(QLatin1String(info.ownPage))), QString::fromUtf16(info.caption));
    // visiblePages never returns an empty list, so front() has an element. showPage is called
    // directly because setCurrentWidget emits currentChanged only when the index actually changes.
    pages_->setCurrentWidget(page(visible.front()));
    showPage(pages_->currentIndex());
}

void TForm1::showPage(int index)
{
    // widget() returns null for an out-of-range index, such as the -1 an empty tab widget reports.
    QWidget *current = pages_->widget(index);
    if (!current)
        return;
    // A page with height 600 resizes the window to its current width by 600. A page with height 0,
    // or a page not in the table, leaves the size alone.
    if (const MainPage *info = findMainPage(current->objectName()); info && info->windowHeight > 0)
        resize(width(), info->windowHeight);
}

// Each row's text for the current language is written to every control the row names. The control
// is treated as a tab if it is a page of pages_, otherwise as a button, otherwise as a label;
// names that match nothing are skipped.
void TForm1::SetLangButtonClick()
{
    for (const CaptionRow &row : captionRows()) {
        const QString text = caption(language_.language(), row.slot);
        for (const char *name : row.controls) {
            const QString control = QLatin1String(name);
            // The indexOf check makes sure the widget is a tab of pages_, not just some descendant
            // that shares the name.
            if (QWidget *tab = pages_->findChild<QWidget *>(control); tab && pages_->indexOf(tab) >= 0)
                pages_->setTabText(pages_->indexOf(tab), text);
            else if (auto *button = findChild<QAbstractButton *>(control))
                button->setText(text);
            else if (auto *label = findChild<QLabel *>(control))
                label->setText(text);
        }
    }
    // langButton_ must not be null here; buildToolbar sets it from the toolbar table.
    langButton_->setText(language_.buttonCaption());
}

void TForm1::langButtonClick()
{
    // Switches the language first, then rewrites every caption and the button's own text for the
    // new language.
    language_.toggle();
    SetLangButtonClick();
}

}  // namespace kavdex
