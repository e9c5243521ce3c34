/*
 * A modal dialog that asks for the SIM PIN and the target number of one SMS, then hands them to
 * the communication window's modem action. offer() stores the SMS text and opens the line through
 * the communication window's runner. Only then does it run the dialog modally; a port that will
 * not open goes to the replaceable error box instead. The port label is refreshed each time the
 * window is shown, so it follows the port chosen at that moment. Sending fills the job's sms
 * record before DoAction starts modem mode, and then closes the dialog as accepted.
 */
#include "link/ModemWindow.h"

#include "base/MessageBoxes.h"
#include "link/CommunicationWindow.h"
#include "link/SessionRunner.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavdex {

// errorBox_ starts as showErrorBox; setErrorBox swaps it so that a failed open can be observed
// without a real message box.
ModemWindow::ModemWindow(CommunicationWindow &comm, QWidget *parent)
    : QDialog(parent), comm_(comm), errorBox_(&showErrorBox)
{
    setObjectName(QStringLiteral("TFormModem"));
    setWindowTitle(QStringLiteral("Potwierdź parametry"));

    portLabel_ = new QLabel(this);
    portLabel_->setObjectName(QStringLiteral("portLabel"));
    auto *connectHint = new QLabel(
        QStringLiteral("Podłącz do kumputera nadajnik ZEFI, LUPO, ZEFI5 lub LUPO5 z firmware co najmniej 10.01"), this);
    auto *emptyHint =
        new QLabel(QStringLiteral("Najlepiej jak nadajnik ma wyczyszczoną konfigurację (jest \"pusty\")."), this);
    smsLabel_ = new QLabel(this);
    smsLabel_->setObjectName(QStringLiteral("smsTextLabel"));
    // Plain text, so an SMS body with characters that look like markup is shown literally and not
    // rendered as rich text.
    smsLabel_->setTextFormat(Qt::PlainText);

    EditModemPin = new QLineEdit(this);
    EditModemPin->setObjectName(QStringLiteral("EditModemPin"));
    EditModemTargetPhone = new QLineEdit(this);
    EditModemTargetPhone->setObjectName(QStringLiteral("EditModemTargetPhone"));
    auto *fields = new QFormLayout;
    fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
    fields->addRow(
        new QLabel(QStringLiteral("PIN do karty SIM w nadajniku (jeśli karta bezpinowa pozostaw puste) :"), this),
        EditModemPin);
    fields->addRow(new QLabel(QStringLiteral("Numer telefonu na który chcesz wysłać SMSy :"), this),
                   EditModemTargetPhone);

    auto *send = new QPushButton(QStringLiteral("Wyślij"), this);
    send->setObjectName(QStringLiteral("sendButton"));
    send->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(send, &QPushButton::clicked, this, &ModemWindow::sendClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(send);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(portLabel_);
    layout->addWidget(connectHint);
    layout->addWidget(emptyHint);
    layout->addWidget(smsLabel_);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void ModemWindow::setSmsText(const QString &text)
{
    smsText_ = text;
    // smsText_ keeps the bare text for the job, while the label only puts a caption in front of
    // it.
    smsLabel_->setText(QStringLiteral("Treść SMSa : ") + text);
}

void ModemWindow::showEvent(QShowEvent *event)
{
    portLabel_->setText(QStringLiteral("Port: ") + comm_.portName());
    QDialog::showEvent(event);
}

void ModemWindow::offer(const QString &smsText)
{
    setSmsText(smsText);
    QString reason;
    // The dialog runs only after the line is open, so PIN and number are never asked for on a port
    // that cannot be used.
    if (!comm_.runner().openLine(comm_.portName(), &reason)) {
        errorBox_(parentWidget(), QStringLiteral("Błąd otwarcia portu : ") + comm_.portName());
        return;
    }
    exec();
}

void ModemWindow::sendClicked()
{
    // The record is filled before DoAction, so the modem action reads this PIN, number and text;
    // an empty PIN is passed on as it is, as the hint for a SIM without a PIN asks.
    comm_.job().sms = {EditModemPin->text(), EditModemTargetPhone->text(), smsText_};
    comm_.DoAction(LinkAction::ModemMode, 0);
    accept();
}

}  // namespace kavdex
