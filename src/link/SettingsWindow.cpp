/*
 * A modal dialog for choosing the serial port. The port source fills the list, and a click or
 * activation copies the port name into the bold label, whose text is what gets saved. While the
 * dialog is shown, a 2 s timer rebuilds the list through portListNeedsRefresh; hiding stops the
 * timer and empties the list. Save writes through SettingsFile, always emits settingsChosen,
 * reports the outcome and accepts. Cancel restores the label to the port given by setCurrent.
 */
#include "link/SettingsWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kavdex {

SettingsWindow::SettingsWindow(SettingsFile settings, QWidget *parent, PortSource ports)
    : QDialog(parent), settings_(std::move(settings)), ports_(std::move(ports))
{
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(QStringLiteral("Ustawienia"));
    setModal(true);

    auto *group = new QGroupBox(QStringLiteral(" Ustawienia komunikacji "), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto *listCaption = new QLabel(QStringLiteral("Dostępne porty"), group);
    list_ = new QListWidget(group);
    list_->setObjectName(QStringLiteral("ListBoxPorts"));
    listCaption->setBuddy(list_);
    auto *labelCaption = new QLabel(QStringLiteral("Wybrany port:"), group);
    // The placeholder text is replaced by setCurrent at the end of the constructor.
    labelComPort_ = new QLabel(QStringLiteral("Wybrany port"), group);
    labelComPort_->setObjectName(QStringLiteral("LabelComPort"));
    QFont bold = labelComPort_->font();
    bold.setBold(true);
    labelComPort_->setFont(bold);
    cbReverseReset_ = new QCheckBox(QStringLiteral("Odwróć sygnał reset ( POWINNO BYĆ PUSTE )"), group);
    cbReverseReset_->setObjectName(QStringLiteral("cbReverseReset"));
    cbReverseReset_->setToolTip(QStringLiteral("Funkcja testowa - pozostaw WYLACZONE"));
    // Hidden, so the user cannot change it; the flag given to setCurrent is saved and emitted
    // unchanged.
    cbReverseReset_->setVisible(false);

    auto *chosen = new QHBoxLayout;
    chosen->addWidget(labelCaption);
    chosen->addWidget(labelComPort_, 1);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(listCaption);
    groupLayout->addWidget(list_);
    groupLayout->addLayout(chosen);
    groupLayout->addWidget(cbReverseReset_);

    auto *save = new QPushButton(QStringLiteral("Zapisz &ustawienia"), this);
    save->setObjectName(QStringLiteral("SaveButton"));
    // Enter saves.
    save->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kRefreshMs);

    connect(timer1_, &QTimer::timeout, this, &SettingsWindow::refreshStatusPanels);
    // Both click and activation choose, so a mouse click as well as keyboard activation or a
    // double click take effect.
    connect(list_, &QListWidget::itemClicked, this, &SettingsWindow::portChosen);
    connect(list_, &QListWidget::itemActivated, this, &SettingsWindow::portChosen);
    connect(save, &QPushButton::clicked, this, &SettingsWindow::saveClicked);
    connect(cancel, &QPushButton::clicked, this, &SettingsWindow::cancelClicked);

    fillList(portChoices(ports_()));
    // The saved port is shown at first, with reverse reset off until the owner calls setCurrent.
    setCurrent(settings_.portName(), false);
}

void SettingsWindow::setCurrent(const QString &portName, bool reverseReset)
{
    // Kept for reject, which puts this name back into the label.
    portAtShow_ = portName;
    labelComPort_->setText(portName);
    cbReverseReset_->setChecked(reverseReset);
}

QString SettingsWindow::chosenPortName() const
{
    // The choice is the label's text, not the list's selection, so without a click it stays the
    // port given by setCurrent.
    return labelComPort_->text();
}

bool SettingsWindow::reverseReset() const
{
    return cbReverseReset_->isChecked();
}

QStringList SettingsWindow::listedPorts() const
{
    QStringList names;
    for (int row = 0; row < list_->count(); ++row)
        names << list_->item(row)->text();
    return names;
}

void SettingsWindow::fillList(const std::vector<PortChoice> &choices)
{
    list_->clear();
    for (const PortChoice &choice : choices) {
        // The list owns each item, and clear() deletes them.
        auto *item = new QListWidgetItem(choice.name, list_);
        item->setToolTip(choice.tooltip);
    }
}

void SettingsWindow::refreshStatusPanels()
{
    const std::vector<PortChoice> fresh = portChoices(ports_());
    // The label is left alone, so a chosen port stays chosen even when it drops out of the list.
    if (portListNeedsRefresh(list_->count(), fresh))
        fillList(fresh);
}

void SettingsWindow::portChosen(QListWidgetItem *item)
{
    if (item != nullptr)
        labelComPort_->setText(item->text());
}

void SettingsWindow::saveClicked()
{
    const QString port = chosenPortName();
    const bool reverse = reverseReset();
    const bool saved = settings_.save(port, reverse);
    // The choice holds for this run even when it could not be remembered.
    Q_EMIT settingsChosen(port, reverse);
    // The message comes after the signal, so the owner already has the choice while the box is
    // open.
    if (saved)
        showMessage(false, QStringLiteral("Konfiguracja zapisana"));
    else
        showMessage(true, QStringLiteral("Błąd zapisu konfiguracji na dysku: ") + settings_.writePath());
    // Closes the dialog as accepted, so the label keeps the new choice.
    accept();
}

void SettingsWindow::cancelClicked()
{
    // Goes through the overridden reject, so Cancel and Escape restore the label alike.
    reject();
}

void SettingsWindow::reject()
{
    // Restored before closing, so chosenPortName after a cancel returns the port the dialog was
    // shown with.
    labelComPort_->setText(portAtShow_);
    QDialog::reject();
}

void SettingsWindow::showEvent(QShowEvent *event)
{
    // Closing empties the list; a fresh one is shown at once rather than after the first refresh.
    if (list_->count() == 0)
        fillList(portChoices(ports_()));
    // The timer restarts on every show, so the list refreshes only while the dialog is visible.
    timer1_->start();
    QDialog::showEvent(event);
}

void SettingsWindow::hideEvent(QHideEvent *event)
{
    timer1_->stop();
    // Emptying the list here is what lets showEvent detect a fresh show and refill the list at
    // once.
    list_->clear();
    QDialog::hideEvent(event);
}

void SettingsWindow::showMessage(bool isError, const QString &text)
{
    // When a sink is set, no box is shown and the sink alone gets the text.
    if (messages_) {
        messages_(isError, text);
        return;
    }
    // A modal box parented to the dialog; exec blocks until OK.
    QMessageBox box(isError ? QMessageBox::Critical : QMessageBox::Information, QString(), text, QMessageBox::Ok, this);
    box.exec();
}

}  // namespace kavdex
