#pragma once

#include "link/FirmwareImage.h"

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace kavdex {

class CommunicationWindow;
enum class LinkAction : int;

// "Firmware updater": choose a firmware file, ask the module for its versions, upload the file.
class FirmwareWindow final : public QDialog {
    Q_OBJECT
public:
    explicit FirmwareWindow(CommunicationWindow &comm, QWidget *parent = nullptr);

    // The open dialog; replaceable so that the window can be driven without one.
    void setFileChooser(std::function<QString()> chooser) { chooseFile_ = std::move(chooser); }
    // What "&Pomoc" shows; the button stays disabled until there is something to show.
    void setHelp(std::function<void()> showHelp);
    // What "&Otwórz plik" does with the chosen file.
    void openFile(const QString &path);
    [[nodiscard]] const FirmwareSource &source() const { return source_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openClicked();
    void askFirmwareClicked();
    void uploadClicked();
    void logChosenFile();
    void runSession(LinkAction action);

    CommunicationWindow &comm_;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *uploadButton_ = nullptr;
    QPushButton *helpButton_ = nullptr;
    std::function<QString()> chooseFile_;
    std::function<void()> showHelp_;
    // The chosen file, kept for the life of the program and handed to each session.
    FirmwareSource source_;
};

}  // namespace kavdex
