#pragma once

#include "base/SettingsFile.h"
#include "tools/CaptionTable.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class QToolButton;
class QPushButton;

namespace kavdex {

class TFormSelect;
class TsettingsWindow;

struct StartOptions {
    QString portOverride;  // a port name given on the command line, used instead of the settings file's
    int family = 0;        // 1..4 skips the selection window
    std::optional<SettingsFile> settings;  // the program's settings file when not the usual one
};

// The main window: toolbar, editor pages, status bar, hidden service and diagnostics pages.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const StartOptions &options = {}, QWidget *parent = nullptr);

    void setSelectForm(TFormSelect *select) { selectForm_ = select; }
    void setSettingsWindow(TsettingsWindow *settings);

    [[nodiscard]] QString comPortName() const { return comPortName_; }
    [[nodiscard]] SettingsFile settingsFile() const;
    void setComPortName(const QString &name);
    [[nodiscard]] bool reverseReset() const { return reverseReset_; }
    void setReverseReset(bool on);
    [[nodiscard]] int editorFamily() const { return editorFamily_; }
    [[nodiscard]] bool qebMode() const { return qebMode_; }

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

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void buildPages();
    void buildStatusBar();
    void selectFamilyAtFirstShow();
    void showPage(int index);
    QToolButton *addToolButton(const char *name, const QString &caption);

    StartOptions options_;
    TFormSelect *selectForm_ = nullptr;
    TsettingsWindow *settingsWindow_ = nullptr;
    QString programDir_;
    QString configDir_;
    QString configName_;
    QString banner_;
    QString comPortName_;
    bool reverseReset_ = false;
    int editorFamily_ = 1;
    bool qebMode_ = false;
    bool shown_ = false;
    LanguageSwitch language_;

    QTabWidget *pages_ = nullptr;
    QPlainTextEdit *memo1_ = nullptr;
    QPlainTextEdit *memo2_ = nullptr;
    QPushButton *setLangButton_ = nullptr;
    QToolButton *langButton_ = nullptr;
    std::array<QLabel *, 4> panels_{};
    QTimer *timer1_ = nullptr;
};

}  // namespace kavdex
