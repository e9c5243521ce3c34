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
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;
class QTimer;
class QToolButton;
class QPushButton;

namespace kavdex {

class EditorBinding;
class TFormCounter;
class TFormDevuvuduz;
class TFormHelp;
class TFormSMSDescription;
class TFormSelect;
class ThistoryForm;
class TSerialCommForm;
class TfirmwareForm;
class TickClock;
class TsettingsWindow;

struct StartOptions {
    QString portOverride;  // a port name given on the command line, used instead of the settings file's
    int family = 0;        // 1..4 skips the selection window
    std::optional<SettingsFile> settings;  // the program's settings file when not the usual one
};

// The questions, boxes and file dialogs of the main window; tests answer them.
struct MainPrompts {
    std::function<bool(QWidget *, const QString &)> ask;            // OK/Cancel, question icon
    std::function<void(QWidget *, const FileNotice &)> notify;      // a box of the given kind
    // The open (save = false) or save dialog, starting in `directory`; empty when cancelled.
    std::function<QString(QWidget *, bool save, const QString &directory)> fileName;
    // The user confirms the overwrite question of the save dialog through `ask`.
    std::function<bool(const QString &path)> fileExists;
};
[[nodiscard]] MainPrompts standardPrompts();

// Runs one device session through the communication window: true on success.
using LinkRunner = std::function<bool(LinkAction action, int length)>;

// The main window: toolbar, editor pages, status bar, hidden service and diagnostics pages.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const StartOptions &options = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    void setSelectForm(TFormSelect *select) { selectForm_ = select; }
    void setSettingsWindow(TsettingsWindow *settings);
    void setCommForm(TSerialCommForm *comm);
    void setHelpForm(TFormHelp *help) { helpForm_ = help; }
    void setSmsDescriptionForm(TFormSMSDescription *form) { smsDescriptionForm_ = form; }
    void setDevuvuduzForm(TFormDevuvuduz *form) { devuvuduzForm_ = form; }
    void setHistoryForm(ThistoryForm *history);
    void setCounterForm(TFormCounter *counters) { counterForm_ = counters; }
    void setFirmwareForm(TfirmwareForm *firmware) { firmwareForm_ = firmware; }
    void setPrompts(MainPrompts prompts) { prompts_ = std::move(prompts); }
    // Replaces the communication window's session (tests).
    void setLinkRunner(LinkRunner runner) { linkRunner_ = std::move(runner); }
    // The clock of the reset pulse's waits (tests).
    void setClock(TickClock *clock) { clock_ = clock; }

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
    void Timer1Timer();
    void refreshCaption();

    // The caption table applied to the controls (the hidden `SetLangButton`).
    void SetLangButtonClick();
    void langButtonClick();
    void settingsButtonClick();

    // Toolbar.
    void newConfigClick();
    void openFileButtonClick();
    void saveFileButtonClick();
    void ReadButtonClick();
    void writeButtonClick();
    void clearPassButtonClick();
    void historyButtonClick();
    void ToolButton2Click();
    void Button5Click();
    void Image28Click();
    void Button3Click();
    void Image1DblClick();

    // Hidden service page.
    void BTNresetClick();
    void form2tabClick() { document_.buildImage(); }
    void tab2formClick() { document_.showImage(); }
    void storeEepTableClick() { document_.takeSnapshot(); }
    void tab2tempClick() { document_.takeTempCopy(); }
    void echoClick();
    void cmpTabTempClick();
    void eepAsHexButtonClick();
    void Button2Click();
    void EditSerialReturn();
    // Diagnostics page.
    void ButtonReadIntEepClick();
    void ButtonReadExtEepClick();
    void Button4Click();

    // The directory the dump file goes to (the current directory unless set).
    void setDumpDirectory(const QString &directory) { dumpDirectory_ = directory; }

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
    TickClock *clock_ = nullptr;
    TFormSelect *selectForm_ = nullptr;
    TsettingsWindow *settingsWindow_ = nullptr;
    TSerialCommForm *commForm_ = nullptr;
    TFormHelp *helpForm_ = nullptr;
    TFormSMSDescription *smsDescriptionForm_ = nullptr;
    TFormDevuvuduz *devuvuduzForm_ = nullptr;
    ThistoryForm *historyForm_ = nullptr;
    TFormCounter *counterForm_ = nullptr;
    TfirmwareForm *firmwareForm_ = nullptr;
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
