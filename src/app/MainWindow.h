#pragma once

#include "app/ConfigDocument.h"
#include "app/HoldFilter.h"
#include "app/KeySequence.h"
#include "base/SettingsFile.h"
#include "config/EditorModel.h"
#include "link/LinkAction.h"
#include "link/TransferJob.h"
#include "tools/CaptionTable.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;
class QTimer;
class QToolButton;
class QPushButton;

namespace kavdex {

class EditorBinding;
class CountersWindow;
class ObjectLookupWindow;
class HelpWindow;
class SmsDescriptionsWindow;
class SmsManagerWindow;
class ModemWindow;
class FamilyDialog;
class HistoryWindow;
class MonitorWindow;
class PhoneBaseWindow;
class ControlNumbersWindow;
class CommunicationWindow;
class FirmwareWindow;
class PortJobRunner;
class SettingsWindow;
class LineCaptureWindow;
class ModuleTerminalWindow;
class LabelPrinterWindow;

struct StartOptions {
    QString portOverride;                  // a port name given on the command line, used instead of the settings file's
    int family = 0;                        // 1..4 skips the selection window
    std::optional<SettingsFile> settings;  // the program's settings file when not the usual one
};

// The questions, boxes and file dialogs of the main window; tests answer them.
struct MainPrompts {
    std::function<bool(QWidget *, const QString &)> ask;        // OK/Cancel, question icon
    std::function<void(QWidget *, const FileNotice &)> notify;  // a box of the given kind
    // The open (save = false) or save dialog, starting in `directory`; empty when cancelled.
    std::function<QString(QWidget *, bool save, const QString &directory)> fileName;
    // The user confirms the overwrite question of the save dialog through `ask`.
    std::function<bool(const QString &path)> fileExists;
};
[[nodiscard]] MainPrompts standardPrompts();

// Runs one device session through the communication window: true on success.
using LinkRunner = std::function<bool(LinkAction action, int length)>;

// The main window: toolbar, editor pages, status bar, hidden service and diagnostics pages.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const StartOptions &options = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    void setFamilyDialog(FamilyDialog *select) { familyDialog_ = select; }
    void setSettingsWindow(SettingsWindow *settings);
    void setCommunicationWindow(CommunicationWindow *comm);
    void setHelpWindow(HelpWindow *help) { helpWindow_ = help; }
    void setSmsDescriptionsWindow(SmsDescriptionsWindow *form) { smsDescriptionsWindow_ = form; }
    // The SMS manager sends through the modem window; its closing closes the port it sent through.
    void setSmsWindows(SmsManagerWindow *manager, ModemWindow *modem);
    void setObjectLookupWindow(ObjectLookupWindow *form) { objectLookupWindow_ = form; }
    void setHistoryWindow(HistoryWindow *history);
    void setMonitorWindow(MonitorWindow *monitor) { monitorWindow_ = monitor; }
    void setCountersWindow(CountersWindow *counters) { countersWindow_ = counters; }
    void setFirmwareWindow(FirmwareWindow *firmware) { firmwareWindow_ = firmware; }
    void setLineCaptureWindow(LineCaptureWindow *form) { lineCaptureWindow_ = form; }
    void setModuleTerminalWindow(ModuleTerminalWindow *form) { moduleTerminalWindow_ = form; }
    void setLabelPrinterWindow(LabelPrinterWindow *form) { labelPrinterWindow_ = form; }
    // The 4000-number window reads and writes the program's phone base through this window's port.
    void setPhoneBaseWindow(PhoneBaseWindow *phones);
    void setControlNumbersWindow(ControlNumbersWindow *numbers) { controlNumbersWindow_ = numbers; }
    void setPrompts(MainPrompts prompts) { prompts_ = std::move(prompts); }
    // Replaces the communication window's session (tests).
    void setLinkRunner(LinkRunner runner) { linkRunner_ = std::move(runner); }
    // The service page's port work (reset pulse, echo) runs here, off the GUI thread.
    [[nodiscard]] PortJobRunner &portJobs() { return *portJobs_; }

    [[nodiscard]] QString comPortName() const { return comPortName_; }
    [[nodiscard]] SettingsFile settingsFile() const;
    void setComPortName(const QString &name);
    [[nodiscard]] bool reverseReset() const { return reverseReset_; }
    void setReverseReset(bool on);
    [[nodiscard]] int editorFamily() const { return editorFamily_; }
    [[nodiscard]] bool qebMode() const { return qebMode_; }

    [[nodiscard]] EditorModel &model() { return model_; }
    [[nodiscard]] ConfigDocument &document() { return document_; }
    // The widget of an editor control or window field by objectName, on the current pages.
    [[nodiscard]] QWidget *editorWidget(const QString &name) const;

    // Adds "hh:nn:ss " + text to the service log.
    void log(const QString &text);
    [[nodiscard]] QWidget *page(const QString &name) const;
    [[nodiscard]] bool isPageTabVisible(const QString &name) const;
    [[nodiscard]] QString pageCaption(const QString &name) const;

    // Applies the family chosen in the selection window to pages, captions and status bar.
    void applyFamily(int family);
    // Refreshes status panels 0..2 (the 1 s timer calls it).
    void refreshStatusPanels();
    void refreshCaption();

    // The caption table applied to the controls (the hidden `SetLangButton`).
    void applyCaptions();
    void switchLanguageClicked();
    void settingsClicked();

    // Toolbar.
    void newConfigClicked();
    void openFileClicked();
    void saveFileClicked();
    void readClicked();
    void writeClicked();
    void clearPasswordClicked();
    void historyClicked();
    // The live monitor on the port of the main window, its display cleared; also after a
    // successful write.
    void monitorClicked();
    void managePhonesClicked();
    void controlNumbersClicked();
    void firmwareClicked();
    void readCountersClicked();
    void outputNamesHelpClicked();
    void smsDescriptionsClicked();
    void lineTestClicked();
    // "CFG->SMS": the command sheet of the configuration in the SMS manager.
    void cfgToSmsClicked();
    void logoDoubleClicked();

    // Hidden service page.
    void resetModuleClicked();
    void buildImageClicked() { document_.buildImage(); }
    void showImageClicked() { document_.showImage(); }
    void takeSnapshotClicked() { document_.takeSnapshot(); }
    void takeTempCopyClicked() { document_.takeTempCopy(); }
    void echoClicked();
    void compareWithTempCopyClicked();
    void imageAsHexClicked();
    void objectLookupClicked();
    void moduleTerminalClicked();
    void labelPrinterClicked();
    void serialNumberEntered();
    // Diagnostics page.
    void readInternalMemoryClicked();
    void readExternalMemoryClicked();
    void holdFilterClicked();

    // The directory the dump file goes to (the current directory unless set).
    void setDumpDirectory(const QString &directory) { dumpDirectory_ = directory; }

    QMenu *createPopupMenu() override;

Q_SIGNALS:
    // The family the user works with, once it is applied.
    void familyApplied(int family);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void buildPages();
    void buildStatusBar();
    void buildEditor();
    void wireWindowFields();
    void clearSerialField();
    void fitToPage(QWidget &page, int designHeight);
    void selectFamilyAtFirstShow();
    void showPage(int index);
    void showPageAndFocus(const QString &page, const QString &control);
    void focusControl(const QString &name);
    QToolButton *addToolButton(const char *name, const QString &caption);
    bool editorButtonClicked(const QString &name);
    void toggleHiddenPages();
    bool keyPreview(QObject *watched, QEvent *event);
    void appendServiceLines(const QStringList &lines);
    void showNotices(const FileNotices &notices);
    // Gives the communication window the port and the buffers of the next session.
    void prepareComm(int length);
    bool runLink(LinkAction action, int length);
    void dumpMemory(int length);
    void memo2Lines(const QStringList &lines);
    [[nodiscard]] QString fileDialogDirectory() const;

    StartOptions options_;
    MainPrompts prompts_;
    LinkRunner linkRunner_;
    PortJobRunner *portJobs_ = nullptr;
    FamilyDialog *familyDialog_ = nullptr;
    SettingsWindow *settingsWindow_ = nullptr;
    CommunicationWindow *commWindow_ = nullptr;
    HelpWindow *helpWindow_ = nullptr;
    SmsDescriptionsWindow *smsDescriptionsWindow_ = nullptr;
    SmsManagerWindow *smsManagerWindow_ = nullptr;
    ObjectLookupWindow *objectLookupWindow_ = nullptr;
    HistoryWindow *historyWindow_ = nullptr;
    MonitorWindow *monitorWindow_ = nullptr;
    CountersWindow *countersWindow_ = nullptr;
    FirmwareWindow *firmwareWindow_ = nullptr;
    LineCaptureWindow *lineCaptureWindow_ = nullptr;
    ModuleTerminalWindow *moduleTerminalWindow_ = nullptr;
    LabelPrinterWindow *labelPrinterWindow_ = nullptr;
    PhoneBaseWindow *phoneBaseWindow_ = nullptr;
    ControlNumbersWindow *controlNumbersWindow_ = nullptr;
    QString programDir_;
    QString banner_;
    QString comPortName_;
    QString lastDirectory_;
    QString dumpDirectory_;
    bool reverseReset_ = false;
    int editorFamily_ = 1;
    bool qebMode_ = false;
    bool shown_ = false;
    LanguageSwitch language_;
    HoldFilter holdFilter_;
    KeySequence keySequence_;

    EditorModel model_;
    ConfigDocument document_;
    TransferJob job_;
    EditorBinding *binding_ = nullptr;
    QHash<QString, QScrollArea *> areas_;
    QTabWidget *pages_ = nullptr;
    QPlainTextEdit *memo1_ = nullptr;
    QPlainTextEdit *memo2_ = nullptr;
    QPushButton *setLangButton_ = nullptr;
    QToolButton *langButton_ = nullptr;
    std::array<QLabel *, 4> panels_{};
    QTimer *timer1_ = nullptr;
};

}  // namespace kavdex
