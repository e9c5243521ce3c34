#pragma once

#include "base/SettingsFile.h"
#include "link/PortList.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTimer;

namespace kavdex {

// "Ustawienia": the choice of the serial port. The owner hands in the current port and
// reverse-reset flag before showing it and takes the saved choice from settingsChosen.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    using PortSource = std::function<std::vector<PortEntry>()>;
    // Shows a message box with an empty title: information, or error when isError.
    using MessageSink = std::function<void(bool isError, const QString &text)>;

    static constexpr int kRefreshMs = 2000;

    explicit SettingsWindow(SettingsFile settings, QWidget *parent = nullptr, PortSource ports = systemPorts);

    void setMessageSink(MessageSink sink) { messages_ = std::move(sink); }

    // The main window's current port and flag; remembered for "&Anuluj".
    void setCurrent(const QString &portName, bool reverseReset);
    [[nodiscard]] QString chosenPortName() const;
    [[nodiscard]] bool reverseReset() const;
    [[nodiscard]] QStringList listedPorts() const;

    // The 2 s refresh: the list is replaced when the number of ports changed.
    void refreshStatusPanels();
    void portChosen(QListWidgetItem *item);
    void saveClicked();
    void cancelClicked();

    void reject() override;

Q_SIGNALS:
    // After "Zapisz &ustawienia", whether or not the file could be written.
    void settingsChosen(const QString &portName, bool reverseReset);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fillList(const std::vector<PortChoice> &choices);
    void showMessage(bool isError, const QString &text);

    SettingsFile settings_;
    PortSource ports_;
    MessageSink messages_;
    QString portAtShow_;
    QListWidget *list_ = nullptr;
    QLabel *labelComPort_ = nullptr;
    QCheckBox *cbReverseReset_ = nullptr;
    QTimer *timer1_ = nullptr;
};

}  // namespace kavdex
